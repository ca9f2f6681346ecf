#pragma once
// What the /Install mode runs for the selected Office version, and how its
// result is judged.
#include <cstdint>
#include <string>
#include <string_view>

namespace setup {

struct InstallPlan {
  std::u16string folder;       // "x64" or "x86", relative to the current directory
  std::u16string packageName;  // file name inside that folder
  std::u16string command;      // the whole command line, run from that folder
};

// A selection containing "x64" takes "<selection>.<extensionX64>" from "x64",
// any other "<selection>.msi" from "x86". A package whose name contains "msi"
// goes through the Windows Installer, named by its full path in
// `systemFolder` so that no file of that name in the download folder runs;
// any other package is started itself. The package name stands in quotation
// marks, so a name with blanks stays one argument.
InstallPlan PlanInstall(std::u16string_view selectedVersion, std::u16string_view extensionX64,
                        std::u16string_view systemFolder);

// The Windows Installer's success codes: done, done with a restart started,
// done with a restart needed.
bool IsInstallSuccess(std::uint32_t exitCode);

// The top-level run's exit code from the InstallResult that the /Install mode
// recorded: 0 for a success code, the failure code itself otherwise, and 1
// when nothing (or no number) was recorded, since then nothing was installed.
int TopLevelInstallExitCode(std::u16string_view recordedResult);

}  // namespace setup
