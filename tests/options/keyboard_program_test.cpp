// The keyboard-layout packages with the real Windows Installer, the Windows
// version the prefix reports, and the installer a button runs. Each case has
// a wine prefix of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "options/keyboard_packages.h"
#include "program_services/process_runners.h"
#include "program_services/uninstall_command.h"
#include "installed_keyboard.h"
#include "tests/support/helper_programs.h"

namespace {

constexpr wchar_t kProductCode[] = L"{6A1D2F3C-0B4E-4C5D-9E8F-1A2B3C4D5E6F}";

testing_support::InstalledKeyboard FindLatin() { return testing_support::FindKeyboard(g_latinKeyboardNames); }

TEST(KeyboardPackageCycle, InstalledPackageIsFoundAndItsPassiveCommandRemovesIt) {
  InitKeyboardNameSets();
  // Checked before installing, so the later find can only be the package this test installs.
  ASSERT_FALSE(FindLatin().found);
  std::wstring install =
      L"msiexec.exe /i \"" + testing_support::WindowsPath(TEST_BINARY_DIR "/latin_keyboard.msi") + L"\" /qn";
  ASSERT_EQ(RunHiddenConsoleAndWait(install.data()), 0u);

  const auto entry = FindLatin();
  ASSERT_TRUE(entry.found);
  EXPECT_EQ(entry.displayName, L"Tavelquin Latin Keyboard QWERTY");
  EXPECT_EQ(entry.contact, L"keyboards@tavelquin.example");
  EXPECT_EQ(entry.uninstallString, std::wstring(L"MsiExec.exe /I") + kProductCode);

  // /I is swapped for /X and /passive is appended, so removal runs unattended with only a progress
  // display.
  std::wstring remove = MakePassiveUninstallCommand(entry.uninstallString);
  EXPECT_EQ(remove, std::wstring(L"MsiExec.exe /X") + kProductCode + L" /passive ");
  EXPECT_EQ(RunHiddenConsoleAndWait(remove.data()), 0u);
  EXPECT_FALSE(FindLatin().found);
}

TEST(GetOsVersion, ReportsWindows10) {
  RTL_OSVERSIONINFOW version;
  ASSERT_TRUE(GetOsVersion(&version));
  // The size field must come back equal to the structure's size.
  EXPECT_EQ(version.dwOSVersionInfoSize, sizeof(version));
  EXPECT_EQ(version.dwMajorVersion, 10u);
}

TEST(GetOsVersion, ReportsWin81AsSixPointThree) {
  RTL_OSVERSIONINFOW version;
  ASSERT_TRUE(GetOsVersion(&version));
  // Passes only in a prefix set to report Windows 8.1, whose version numbers are 6.3.
  EXPECT_EQ(version.dwMajorVersion, 6u);
  EXPECT_EQ(version.dwMinorVersion, 3u);
}

// A recorder as a package's setup.exe in `folder`; true once it has run.
class StandInInstaller {
 public:
  StandInInstaller(const std::filesystem::path& folder, const wchar_t* package)
      : program_(folder / package / L"setup.exe") {
    std::filesystem::create_directories(program_.parent_path());
    EXPECT_TRUE(CopyFileW(testing_support::HelperProgram(L"recorder.exe").c_str(), program_.c_str(), FALSE));
  }
  // The whole package folder, log included, is removed, so the next case starts without a record.
  ~StandInInstaller() {
    std::error_code ignored;
    std::filesystem::remove_all(program_.parent_path(), ignored);
  }
  // The record is the program's path with .log added, for example setup.exe.log beside setup.exe.
  bool Ran() const { return std::filesystem::exists(program_.wstring() + L".log"); }

 private:
  std::filesystem::path program_;
};

std::filesystem::path OwnFolder() {
  wchar_t path[MAX_PATH];
  // A null module gives the path of the running test executable.
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).parent_path();
}

TEST(InstallerCommands, RunTheShippedInstallerWhateverTheCurrentDirectory) {
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_LOG", nullptr);
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / L"tavelquin-downloads";
  std::filesystem::create_directories(elsewhere);
  // A folder other than the program's own becomes the current directory, and each case plants a
  // setup.exe there as well.
  SetCurrentDirectoryW(elsewhere.c_str());
  struct Case {
    const wchar_t* package;
    std::wstring command;
  };
  const Case cases[] = {
      {L"LatinKeyboardAZERTY", LatinInstallerCommand(L"AZERTY layout")},
      {L"LatinKeyboardQWERTZ", LatinInstallerCommand(L"QWERTZ layout")},
      {L"LatinKeyboardQWERTY", LatinInstallerCommand(L"")},
      {L"GreekKeyboard", GreekInstallerCommand()},
  };
  for (const Case& c : cases) {
    // Both copies exist at once. Only the one beside the program may run, so no command resolves
    // setup.exe against the current directory.
    const StandInInstaller shipped(OwnFolder(), c.package);
    const StandInInstaller planted(elsewhere, c.package);
    EXPECT_EQ(RunProgramAndWait(c.command, SW_SHOWNORMAL), 0);
    EXPECT_TRUE(shipped.Ran()) << c.package;
    EXPECT_FALSE(planted.Ran()) << c.package;
  }
}

}  // namespace
