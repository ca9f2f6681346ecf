#pragma once
// Which package's installer a keyboard button runs, and its command line.
#include <string>
#include <string_view>

enum class KeyboardPackage { LatinQwerty, LatinQwertz, LatinAzerty, Greek };

// The Latin package named by the layout box's text: case-sensitive substring
// tests for "AZERTY", then "QWERTY", then "QWERTZ"; QWERTY otherwise.
KeyboardPackage ChooseLatinPackage(std::u16string_view layoutText);

// The folder that holds the package folders: the folder of the options
// program's 32-bit build, which is the program's own folder, or its parent
// when the program lies in "x64" (the 64-bit build). Empty for a path
// without a folder.
std::u16string PackageRootFolder(std::u16string_view programPath);

// The package's "setup.exe" under the root folder, in quotation marks so that
// no part of a path with blanks is taken for the program. Never a path
// relative to the current directory: empty when the root is empty.
std::u16string InstallerCommand(std::u16string_view rootFolder, KeyboardPackage package);
