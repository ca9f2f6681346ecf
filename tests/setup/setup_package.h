#pragma once
// A setup package folder as a user receives it, staged for one test in the
// test's own wine prefix: the 64-bit build plays the user's setup.exe (32-bit
// code cannot run here) and x64\setup-x64.exe; x86\setup-x86.exe is the
// 32-bit build where it was built, which cannot start and is passed over.
// Also the registry, the per-user files that setup reads and writes, and the
// options program that it hands over to.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "setup_program.h"
#include "tests/common/temp_folder.h"
#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace setup_test {

using namespace std::chrono_literals;

// A run of setup that installs through the Windows Installer takes a while.
inline constexpr windriver::Milliseconds kRunTimeout = 120s;

inline std::filesystem::path BuildPath(const char* unixPath) { return testing_support::WindowsPath(unixPath); }
inline std::filesystem::path RecorderExe() { return testing_support::HelperProgram(L"recorder.exe"); }
inline std::filesystem::path TestPackage(const char* name) {
  return BuildPath(TEST_BINARY_DIR) / L"packages" / name;
}

// The command lines a recorder copied to `program` wrote, one per start.
inline std::vector<std::string> RecordedStarts(const std::filesystem::path& program) {
  std::vector<std::string> lines;
  std::ifstream log(std::filesystem::path(program.wstring() + L".log"));
  for (std::string line; std::getline(log, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

using IniLines = std::vector<std::pair<std::string, std::string>>;

// The Setup section of the test packages; a test replaces single keys.
inline IniLines DefaultSetupSection() {
  return {
      {"Filename", "TqTest"},
      {"PrefixFilename", "Tq"},
      {"Lang", "Latin"},
      {"Extension_x64", "msi"},
      {"MsgOfficeVersionTitle", "Versions found:"},
      {"MsgOfficeVersionList", "Choose where to add %s proofing (100%% sure)."},
      {"MsgNoVersionFound", "No version of Office was chosen, so nothing was installed."},
      {"MsgNoVersionFoundTitle", "Nothing installed"},
      {"MsgOldVersionFoundTitle", "Older version found"},
      {"MsgOldVersionFound1", "Setup found"},
      {"MsgOldVersionBy", "by"},
      {"MsgOldVersionFound2", ". Remove it now?"},
      {"MsgUninstallationCompleted", "has been removed. Start setup again?"},
      {"MsgUninstallationCompletedTitle", "Removal completed"},
  };
}

using setup_testing::kOldProductName;

class PackageFolder {
 public:
  // In a folder whose name has a blank, as a user's download folder may.
  explicit PackageFolder(const IniLines& setupSection = DefaultSetupSection())
      : root_(folder_.path() / L"Tavelquin Setup") {
    std::filesystem::create_directories(root_ / L"x64");
    std::filesystem::create_directories(root_ / L"x86");
    const std::filesystem::path setup64 = BuildPath(SETUP_X64_EXE);
    std::filesystem::copy_file(setup64, root_ / L"setup.exe");
    std::filesystem::copy_file(setup64, root_ / L"x64" / L"setup-x64.exe");
    const std::filesystem::path setup86 = BuildPath(SETUP_X86_EXE);
    if (std::filesystem::exists(setup86)) std::filesystem::copy_file(setup86, root_ / L"x86" / L"setup-x86.exe");
    WriteSetupIni(setupSection);
  }
  const std::filesystem::path& Root() const { return root_; }
  // A folder beside the package, where the user's own programs plant files.
  std::filesystem::path Elsewhere() const {
    std::filesystem::create_directories(folder_.path() / L"planted");
    return folder_.path() / L"planted";
  }

  // The same setup.ini beside each of the three programs.
  void WriteSetupIni(const IniLines& setupSection) const {
    for (const auto& folder : {root_, root_ / L"x64", root_ / L"x86"}) {
      std::ofstream ini(folder / L"setup.ini", std::ios::binary | std::ios::trunc);
      ini << "[Setup]\r\n";
      for (const auto& [key, value] : setupSection) ini << key << "=" << value << "\r\n";
      ini << "[OldVersions]\r\nold=" << kOldProductName << "\r\n";
    }
  }

  // Puts a file of the build into a folder of the package ("x64", "x86", "").
  void Add(const std::filesystem::path& source, const wchar_t* folder, const std::wstring& name) const {
    std::filesystem::copy_file(source, root_ / folder / name, std::filesystem::copy_options::overwrite_existing);
  }

  // Starts a program of the package as a user or the top-level run does:
  // from the package folder.
  windriver::Program Start(const wchar_t* relativeExe, const std::wstring& arguments = L"") const {
    return windriver::Program::Start((root_ / relativeExe).wstring(), arguments, root_.wstring());
  }
  windriver::Program StartSetup(const std::wstring& arguments = L"") const { return Start(L"setup.exe", arguments); }

  // Lines that a recorder copied into the package as `folder\name` wrote.
  std::vector<std::string> RecordedStarts(const wchar_t* folder, const std::wstring& name) const {
    return setup_test::RecordedStarts(root_ / folder / name);
  }

 private:
  testing_support::TempFolder folder_;
  std::filesystem::path root_;
};

// ---- registry (HKEY_LOCAL_MACHINE of the prefix, 64-bit view) ----------------

using setup_testing::SetRegistryText;

// An Office installation as the detection probes it: major 16 as 2016, and so on.
inline void AddOffice(int major, bool wow6432 = false) {
  const std::wstring node = wow6432 ? L"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\" : L"SOFTWARE\\Microsoft\\Office\\";
  SetRegistryText(node + std::to_wstring(major) + L".0\\Common\\InstallRoot", L"Path", u"C:\\Office\\");
}

// The display names of the installed programs, 64-bit and 32-bit.
inline std::vector<std::wstring> InstalledProducts() {
  std::vector<std::wstring> names;
  for (const wchar_t* key : {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                             L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"}) {
    HKEY uninstall = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &uninstall) != 0) continue;
    wchar_t sub[256];
    for (DWORD i = 0;; ++i) {
      DWORD length = 256;
      if (RegEnumKeyExW(uninstall, i, sub, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
      wchar_t name[512] = {};
      DWORD bytes = sizeof name;
      if (RegGetValueW(uninstall, sub, L"DisplayName", RRF_RT_REG_SZ, nullptr, name, &bytes) == 0) names.push_back(name);
    }
    RegCloseKey(uninstall);
  }
  return names;
}

inline bool IsInstalled(const std::wstring& product) {
  for (const auto& name : InstalledProducts()) {
    if (name == product) return true;
  }
  return false;
}

// ---- the per-user files --------------------------------------------------------

using setup_testing::UserDataFolder;

inline std::filesystem::path ResultIni() { return UserDataFolder() / L"TqTest.ini"; }
inline std::filesystem::path ProbeLog() { return UserDataFolder() / L"TqTest.log"; }
inline std::filesystem::path UserSetupIni() { return UserDataFolder() / L"setup.ini"; }

inline std::optional<std::wstring> ProfileText(const std::filesystem::path& file, const wchar_t* section,
                                                const wchar_t* key) {
  wchar_t value[1024] = {};
  GetPrivateProfileStringW(section, key, L"<absent>", value, 1024, file.c_str());
  if (std::wstring(value) == L"<absent>") return std::nullopt;
  return value;
}

inline std::optional<std::wstring> Success(const wchar_t* key) { return ProfileText(ResultIni(), L"TqTest_success", key); }
inline std::optional<std::wstring> Failure(const wchar_t* key) { return ProfileText(ResultIni(), L"TqTest_failure", key); }

inline void WriteResult(const wchar_t* section, const wchar_t* key, const std::wstring& value) {
  std::filesystem::create_directories(UserDataFolder());
  WritePrivateProfileStringW(section, key, value.c_str(), ResultIni().c_str());
}

inline std::optional<std::wstring> HandOverCommand() { return ProfileText(UserSetupIni(), L"RUN", L"cmd"); }

inline void WriteHandOverCommand(const std::wstring& value) {
  std::filesystem::create_directories(UserDataFolder());
  WritePrivateProfileStringW(L"RUN", L"cmd", value.c_str(), UserSetupIni().c_str());
}

// ---- the options program, where its installer puts it ------------------------------------

enum class ProgramFiles : bool { k64Bit, kX86 };

// The machine's Program Files folder, as setup asks the shell for it.
inline std::filesystem::path ProgramFilesFolder(ProgramFiles which) {
  wchar_t folder[MAX_PATH] = {};
  const int id = which == ProgramFiles::kX86 ? CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES;
  EXPECT_EQ(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
  return folder;
}

// The options program's stand-in (a recorder) under Program Files, the only
// place setup hands over to, in a folder whose name has a blank.
inline std::filesystem::path InstallOptionsProgram(ProgramFiles which = ProgramFiles::k64Bit) {
  const std::filesystem::path folder = ProgramFilesFolder(which) / L"Tavelquin Hand Over";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(RecorderExe(), folder / L"Verbaconf64.exe");
  return folder / L"Verbaconf64.exe";
}

inline std::vector<std::string> ProbeLogLines() {
  std::vector<std::string> lines;
  std::ifstream log(ProbeLog(), std::ios::binary);
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

// ---- what the user sees ----------------------------------------------------------

// The chooser of a setup process, once it is on screen.
inline HWND WaitForChooser(DWORD process) {
  return windriver::WaitForWindow({L"Microsoft Office Selector", L"#32770", process}, 60s);
}

struct ShownBox {
  std::wstring caption;
  std::wstring text;
};

// Waits for a message box of the process (other than `except`, the chooser
// that may still be going), reads it, answers it and waits until it is gone.
inline std::optional<ShownBox> AnswerNextBox(DWORD process, int button, windriver::Milliseconds timeout = 60s,
                                             HWND except = nullptr) {
  HWND box = windriver::WaitForMessageBox(process, timeout, except);
  if (box == nullptr) return std::nullopt;
  // A box can be found while it is still being filled.
  windriver::WaitUntil([box] { return !windriver::MessageBoxText(box).empty(); }, 5s);
  ShownBox shown{windriver::Text(box), windriver::MessageBoxText(box)};
  if (!windriver::AnswerMessageBox(box, button) || !windriver::WaitForWindowGone(box)) return std::nullopt;
  return shown;
}

}  // namespace setup_test
