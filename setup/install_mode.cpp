#include "setup/install_mode.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "program_services/process_runners.h"
#include "program_services/system_folder.h"
#include "setup/hand_over.h"
#include "setup/install_plan.h"
#include "setup/office_names.h"
#include "setup/quoted_text.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

constexpr DWORD kHandOverCapacity = 512;
// What the runner reports for a program that cannot be started; also recorded
// when nothing may be installed.
constexpr DWORD kNotStarted = 1;

DWORD RunPackage(const setup::InstallPlan& plan) {
  (void)SetCurrentDirectoryW(setup::Wide(plan.folder));  // else the package is looked for here
  std::wstring command = setup::WideString(plan.command);
  return RunHiddenConsoleAndWait(command.data());
}

bool IsExistingFile(const WCHAR* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A drive letter mapped to a network share counts as a network path.
bool IsOnLocalDrive(const std::u16string& program) {
  return GetDriveTypeW(setup::Wide(program.substr(0, 3))) != DRIVE_REMOTE;
}

// The machine's own Program Files folders. The shell reads them from the
// machine's settings, never from the environment that the user can set; the
// CSIDL call gives the same known folders without the COM allocator (ole32)
// of the known-folder call. In a 64-bit process the first is the 64-bit
// folder; in a 32-bit one both name the 32-bit folder, and the 64-bit one
// cannot be asked for at all.
std::vector<std::u16string> ProgramFilesFolders() {
  std::vector<std::u16string> folders;
  for (const int id : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86}) {
    WCHAR folder[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, folder))) {
      folders.emplace_back(setup::Text16(folder));
    }
  }
  return folders;
}

// The path with "." and ".." resolved, so that it cannot leave a folder after
// the check; nothing when it does not fit.
std::optional<std::u16string> FullPath(const std::u16string& path) {
  WCHAR full[kHandOverCapacity] = {};
  const DWORD length = GetFullPathNameW(setup::Wide(path), kHandOverCapacity, full, nullptr);
  if (length == 0 || length >= kHandOverCapacity) return std::nullopt;
  return std::u16string(setup::Text16(full, length));
}

// Only a program under Program Files, where only administrators write, by
// its full path, quoted, with no arguments.
void StartHandOverProgram(const std::u16string& program) {
  const std::optional<std::u16string> full = FullPath(program);
  if (!full || !setup::LiesInProgramFiles(*full, ProgramFilesFolders())) return;
  if (!IsExistingFile(setup::Wide(*full)) || !IsOnLocalDrive(*full)) return;
  (void)RunProgramAndWait(setup::WideString(setup::Quoted(*full)), SW_SHOWNORMAL);
}

DWORD InstallSelectedPackage(const std::u16string& selected) {
  // The user's own programs can write the result file: only a stem that the
  // detection could have recorded for this package names what runs elevated.
  if (!setup::IsPackageStem(selected, setup::Text16(g_prefixFilename))) return kNotStarted;
  const std::wstring system = SystemFolderPath();
  const std::u16string systemFolder(system.begin(), system.end());
  const setup::InstallPlan plan = setup::PlanInstall(selected, setup::Text16(SetupText(u"Extension_x64")), systemFolder);
  // Without the system folder the Windows Installer is not run by a bare name.
  const bool throughInstaller = plan.packageName.find(u"msi") != std::u16string::npos;
  if (throughInstaller && systemFolder.empty()) return kNotStarted;
  return RunPackage(plan);
}

}  // namespace

int RunInstallMode() {
  const std::u16string successSection = setup::SuccessSection(setup::Text16(g_filename));
  const DWORD result = InstallSelectedPackage(ReadResultText(successSection, u"SelectedVersion", u""));
  const std::wstring code = std::to_wstring(result);
  WriteResultText(successSection, u"InstallResult", std::u16string(setup::Text16(code.c_str())));
  if (!setup::IsInstallSuccess(result)) return static_cast<int>(result);
  (void)RunPostInstallCommand();
  return 0;
}

int RunPostInstallCommand() {
  if (g_userSetupIniPath[0] == 0) return 0;
  WCHAR cmd[kHandOverCapacity] = {};
  const DWORD length = GetPrivateProfileStringW(L"RUN", L"cmd", L"", cmd, kHandOverCapacity, g_userSetupIniPath);
  const std::u16string_view value = setup::Text16(cmd, length);
  if (!setup::IsHandOverValue(value)) return 0;
  if (const auto program = setup::HandOverProgramPath(value)) StartHandOverProgram(*program);
  (void)WritePrivateProfileStringW(L"RUN", L"cmd", L"-", g_userSetupIniPath);
  return 0;
}
