// The start-up switches, each row a separate start of the program: what it
// writes into settings.ini and setup.ini, byte by byte, and whether the
// dialog opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "options/resource.h"
#include "verbaconf_program.h"

namespace {

using namespace verbaconf_test;
namespace wd = windriver;

struct Case {
  std::wstring arguments;
  std::optional<std::string> settings;  // bytes of settings.ini, nothing when absent
  std::optional<std::string> setupIni;  // bytes of setup.ini; kHandOver: our own path
  bool dialog;
  bool folder = true;
};

const std::string kHandOver = "(hand-over)";

// setup.ini re-created in UTF-16 and holding the program's own path.
std::string HandOverBytes() {
  return "\xFF\xFE" + Utf16Bytes(L"// UNICODE INI FILE\r\n[RUN]\r\ncmd=" + StagedVerbaconf() + L"\r\n");
}

std::string Variant(const char* code) { return std::string("[COL]\r\nvariant-dictionary=") + code + "\r\n"; }
const std::string kEmptyCmd = "[RUN]\r\ncmd=\r\n";

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    StageVerbaconf();
    PointVersionPingNowhere();
  }

  void Run(const Case& c) {
    SCOPED_TRACE(std::string(c.arguments.begin(), c.arguments.end()));
    RemoveUserDataFolder();
    wd::Program program = wd::Program::Start(StagedVerbaconf(), c.arguments);
    ASSERT_TRUE(program.started());
    if (c.dialog) {
      HWND dialog = WaitForOptionsDialog(program.id());
      ASSERT_NE(dialog, nullptr) << "no dialog";
      wd::Click(wd::Control(dialog, IDCANCEL));
    } else {
      // Watched while it runs: it ends without ever showing a window.
      bool windowShown = false;
      wd::WaitUntil([&] {
        windowShown = !wd::VisibleWindows(program.id()).empty();
        return windowShown || !program.Running();
      });
      EXPECT_FALSE(windowShown);
    }
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(std::filesystem::is_directory(UserDataFolder()), c.folder);
    EXPECT_EQ(FileBytes(SettingsIni()), c.settings);
    const auto setupIni = c.setupIni == kHandOver ? std::optional<std::string>(HandOverBytes()) : c.setupIni;
    EXPECT_EQ(FileBytes(SetupIni()), setupIni);
  }
};

TEST_F(StartUp, SwitchTable) {
  const Case cases[] = {
      {L"", std::nullopt, std::nullopt, true},
      {L"/LatinMode=1", Variant("11"), std::nullopt, false},
      {L"/LatinMode=2", Variant("8"), std::nullopt, false},
      {L"/LatinMode=3", Variant("12"), std::nullopt, false},
      {L"/LatinMode=4", Variant("9"), std::nullopt, false},
      {L"/LatinMode=5", Variant("3"), std::nullopt, false},
      {L"/LatinMode=2 /ShowOptions=false", Variant("8"), kEmptyCmd, false},
      {L"/ShowOptions=false", std::nullopt, kEmptyCmd, true},
      {L"/ShowOptions=TRUE", std::nullopt, kEmptyCmd, true},
      {L"/LatinMode=5 /LatinMode=1", Variant("11"), std::nullopt, false},
      {L"/LatinMode=12", Variant("11"), std::nullopt, false},
      {L"/LatinMode=7", std::nullopt, std::nullopt, false},
      {L"/LatinMode", std::nullopt, std::nullopt, false, false},
      {L"/LatinMode=3 /ShowOptions=Checked", Variant("12"), kHandOver, false},
      {L"/ShowOptions=true", std::nullopt, kHandOver, false},
      {L"/ShowOptions=True", std::nullopt, kHandOver, false},
      {L"/ShowOptions=1", std::nullopt, kHandOver, false},
      {L"/ShowOptions=checked", std::nullopt, kHandOver, false},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(StartUp, HandOverReplacesAnEarlierCommand) {
  RemoveUserDataFolder();
  WriteFile(SetupIni(), "[RUN]\r\ncmd=-\r\n");
  EXPECT_EQ(wd::RunAndWait(StagedVerbaconf(), L"/ShowOptions=1"), std::optional<DWORD>(0));
  EXPECT_EQ(FileBytes(SetupIni()), HandOverBytes());
  // A false value empties it again, in the file's own encoding.
  EXPECT_EQ(wd::RunAndWait(StagedVerbaconf(), L"/LatinMode=1 /ShowOptions=0"), std::optional<DWORD>(0));
  EXPECT_EQ(FileBytes(SetupIni()), "\xFF\xFE" + Utf16Bytes(L"// UNICODE INI FILE\r\n[RUN]\r\ncmd=\r\n"));
}

}  // namespace

namespace {

// Points the prefix's local application-data folder at `folder` for programs
// started from now on. A folder that does not exist makes the lookup fail.
void SetLocalAppData(const std::wstring& folder) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                          0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  RegSetValueExW(key, L"Local AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// 236 characters: "\Quenvarlisk\setup.ini" would fit in 260, "\Quenvarlisk\settings.ini" not.
const std::wstring kLongLocalFolder = L"C:\\" + std::wstring(233, L'l');

TEST_F(StartUp, TooLongALocalFolderWritesNothingAndMakesNoFolder) {
  std::filesystem::create_directories(kLongLocalFolder);
  SetLocalAppData(kLongLocalFolder);
  EXPECT_EQ(wd::RunAndWait(StagedVerbaconf(), L"/LatinMode=1 /ShowOptions=true"), std::optional<DWORD>(0));
  EXPECT_FALSE(std::filesystem::exists(kLongLocalFolder + L"\\Quenvarlisk"));

  // The dialog reads nothing, shows the template's state, and OK writes nothing.
  OptionsRun run = StartOptions();
  ASSERT_NE(run.dialog, nullptr);
  EXPECT_EQ(wd::Text(run.Control(IDC_SAMPLE)), L"Juvandae");
  EXPECT_FALSE(wd::IsChecked(run.Control(IDC_LIGATURE)));
  wd::Click(run.Control(IDOK));
  EXPECT_EQ(run.program.WaitForExit(), std::optional<DWORD>(0));  // no warning held it up
  EXPECT_FALSE(std::filesystem::exists(kLongLocalFolder + L"\\Quenvarlisk"));
}

// Without a local application-data folder a switch ends the run: no dialog,
// even where "/ShowOptions=" would open it, and nothing written anywhere.
TEST_F(StartUp, AFailedFolderLookupEndsTheRunWithNothingWritten) {
  const std::filesystem::path usualFolder = UserDataFolder();
  RemoveUserDataFolder();
  const std::wstring missing = L"C:\\no-local-folder";
  std::filesystem::create_directories(kLongLocalFolder);
  struct Case {
    const char* name;
    std::wstring localFolder;
    const wchar_t* arguments;
  };
  const Case cases[] = {
      {"folder missing, a false value", missing, L"/ShowOptions=false"},
      {"folder missing, a variant and the hand-over", missing, L"/LatinMode=2 /ShowOptions=true"},
      {"folder too long, a false value", kLongLocalFolder, L"/ShowOptions=false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLocalAppData(c.localFolder);
    // A dialog would keep it running past the time-out.
    EXPECT_EQ(wd::RunAndWait(StagedVerbaconf(), c.arguments), std::optional<DWORD>(0));
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(std::filesystem::exists(kLongLocalFolder + L"\\Quenvarlisk"));
  EXPECT_FALSE(std::filesystem::exists(usualFolder));
}

}  // namespace
