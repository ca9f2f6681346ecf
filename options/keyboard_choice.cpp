/*
 * Picks a keyboard package and builds its quoted setup.exe command from the options program's
 * path. ChooseLatinPackage maps the layout text to a package. PackageRootFolder strips the file
 * name and a trailing x64 folder, and InstallerCommand joins the root, the package folder and
 * setup.exe.
 */
#include "options/keyboard_choice.h"

#include "options/keyboard_names.h"

namespace {

bool Contains(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}

std::u16string_view InstallerFolder(KeyboardPackage package) {
  switch (package) {
    case KeyboardPackage::LatinQwertz: return kLatinQwertzFolder;
    case KeyboardPackage::LatinAzerty: return kLatinAzertyFolder;
    case KeyboardPackage::Greek: return kGreekFolder;
    case KeyboardPackage::LatinQwerty: break;
  }
  return kLatinQwertyFolder;
}

bool IsX64Folder(std::u16string_view name) {
  // Only the x ignores case: "x64" and "X64" match, while "x64 " and "amd64" do not.
  return name.size() == 3 && (name[0] == u'x' || name[0] == u'X') && name[1] == u'6' && name[2] == u'4';
}

}  // namespace

KeyboardPackage ChooseLatinPackage(std::u16string_view layoutText) {
  // AZERTY is tested first, so text that names it wins even when another layout name also appears.
  if (Contains(layoutText, u"AZERTY")) return KeyboardPackage::LatinAzerty;
  if (Contains(layoutText, u"QWERTY")) return KeyboardPackage::LatinQwerty;
  if (Contains(layoutText, u"QWERTZ")) return KeyboardPackage::LatinQwertz;
  return KeyboardPackage::LatinQwerty;
}

std::u16string PackageRootFolder(std::u16string_view programPath) {
  const auto slash = programPath.find_last_of(u'\\');
  if (slash == std::u16string_view::npos) return {};
  const std::u16string_view folder = programPath.substr(0, slash);
  const auto parentSlash = folder.find_last_of(u'\\');
  // Example: C:\App\x64\opt.exe gives the folder C:\App\x64, whose last part is x64, so C:\App is
  // returned; C:\App\opt.exe gives C:\App.
  if (parentSlash != std::u16string_view::npos && IsX64Folder(folder.substr(parentSlash + 1))) {
    return std::u16string(folder.substr(0, parentSlash));
  }
  return std::u16string(folder);
}

std::u16string InstallerCommand(std::u16string_view rootFolder, KeyboardPackage package) {
  if (rootFolder.empty()) return {};
  std::u16string command = u"\"";
  command += rootFolder;
  command += u'\\';
  command += InstallerFolder(package);
  command += u"\\setup.exe\"";
  return command;
}
