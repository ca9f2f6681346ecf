// Setup as the user meets it: the real program started in a staged package
// folder, against the prefix's registry and the real Windows Installer; and
// the choice of the mode by the command line and the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "setup_package.h"

namespace {

using namespace setup_test;

// The only probe line expected to be true when Office 16 is staged. It keeps its \r because
// ProbeLogLines splits only on \n.
constexpr char kProbeFound[] = "[SOFTWARE\\Microsoft\\Office\\16.0\\Common\\InstallRoot]=true\r";

// Where an installed test package leaves its payload file: TavelquinTest\<stem>.txt under the
// 64-bit or the x86 Program Files folder.
std::filesystem::path InstalledPayload(const wchar_t* stem, bool x86) {
  const std::filesystem::path folder = ProgramFilesFolder(x86 ? ProgramFiles::kX86 : ProgramFiles::k64Bit);
  return folder / L"TavelquinTest" / (std::wstring(stem) + L".txt");
}

// The options program's stand-in, installed, and its path left in the user's
// setup.ini as the options program leaves its own path.
std::filesystem::path LeaveHandOver() {
  // The hand-over tests depend on the full path in RUN/cmd of the user's setup.ini. RecordedStarts
  // on the returned path then counts the hand-over starts.
  const std::filesystem::path program = InstallOptionsProgram();
  WriteHandOverCommand(program.wstring());
  return program;
}

void ExpectOnlyThe64BitProbes(const char* foundLine) {
  const std::vector<std::string> lines = ProbeLogLines();
  // The 32-bit build cannot start here: its 28 lines are missing.
  ASSERT_EQ(lines.size(), 28u);
  // Every line except the found one must report false; with nullptr, all 28 lines must.
  for (const std::string& line : lines) {
    if (foundLine != nullptr && line == foundLine) continue;
    EXPECT_TRUE(line.ends_with("]=false\r")) << line;
  }
  if (foundLine != nullptr) {
    // The found line must also be present, not merely allowed.
    EXPECT_NE(std::find(lines.begin(), lines.end(), foundLine), lines.end());
  }
}

// The 64-bit packages are programs (Extension_x64=exe), so a recorder can
// stand in for one.
IniLines SetupSectionWithProgramPackages() {
  // Only Extension_x64 changes; every other key keeps its default.
  IniLines section = DefaultSetupSection();
  for (auto& [key, value] : section) {
    if (key == "Extension_x64") value = "exe";
  }
  return section;
}

// A single Office 16 in the 64-bit view: no chooser is expected, setup ends with 0, the options
// program is started once, and RUN/cmd afterwards reads a dash.
TEST(SetupRun, OneOfficeVersionIsInstalledWithoutAQuestionAndHandsOver) {
  PackageFolder package;
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  AddOffice(16);
  const std::filesystem::path handOver = LeaveHandOver();

  windriver::Program setup = package.StartSetup();
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  EXPECT_TRUE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  EXPECT_TRUE(std::filesystem::exists(InstalledPayload(L"Tq_2016_x64", false)));
  EXPECT_EQ(RecordedStarts(handOver).size(), 1u);
  EXPECT_EQ(HandOverCommand(), L"-");
  EXPECT_EQ(ProfileText(ResultIni(), L"TqTest", L"Microsoft Office 2016/2019/2021/2024/365 - x64"), L"Tq_2016_x64");
  EXPECT_EQ(Success(L"FoundVersion"), L"true");
  EXPECT_EQ(Success(L"SelectedVersion"), L"Tq_2016_x64");
  EXPECT_EQ(Success(L"InstallResult"), L"0");
  ExpectOnlyThe64BitProbes(kProbeFound);
}

TEST(SetupRun, TwoVersionsAreOfferedAndTheChosenOneInstalled) {
  PackageFolder package;
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  package.Add(TestPackage("Tq_2013_x86.msi"), L"x86", L"Tq_2013_x86.msi");
  AddOffice(16);
  // Office 15 under WOW6432Node adds a second, 32-bit entry, so the chooser must appear.
  AddOffice(15, true);

  windriver::Program setup = package.StartSetup();
  HWND chooser = WaitForChooser(setup.id());
  ASSERT_NE(chooser, nullptr);
  // The test relies on control 1012 holding the 2013 x86 entry, which the text check below
  // confirms before it is chosen.
  HWND second = windriver::Control(chooser, 1012);
  EXPECT_EQ(windriver::Text(second), L"Microsoft Office 2013 - x86");
  ASSERT_TRUE(windriver::SetChecked(second, true));
  windriver::Click(windriver::Control(chooser, IDOK));
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  EXPECT_TRUE(IsInstalled(L"Tavelquin Test Tq_2013_x86"));
  EXPECT_FALSE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  EXPECT_TRUE(std::filesystem::exists(InstalledPayload(L"Tq_2013_x86", true)));
  EXPECT_EQ(Success(L"SelectedVersion"), L"Tq_2013_x86");
  EXPECT_EQ(Success(L"InstallResult"), L"0");
}

TEST(SetupRun, AnOlderProductIsRemovedAndSetupRunsAgain) {
  PackageFolder package;
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  AddOffice(16);
  // The older product is installed for real, so its removal also goes through the Windows
  // Installer.
  ASSERT_EQ(setup_testing::InstallOldProduct(), 0u);
  ASSERT_TRUE(IsInstalled(L"Tavelquin Old Test"));

  windriver::Program setup = package.StartSetup();
  // The first box asks to remove the older product. Its text joins MsgOldVersionFound1, the name,
  // MsgOldVersionBy, the contact and MsgOldVersionFound2 of the default section.
  const auto question = AnswerNextBox(setup.id(), IDYES);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->caption, L"Older version found");
  EXPECT_EQ(question->text, L"Setup found 'Tavelquin Old Test' by 'tests.example'. Remove it now?");
  // The second box comes only after the removal, so it gets the long run timeout; answering yes
  // starts setup again.
  const auto done = AnswerNextBox(setup.id(), IDYES, kRunTimeout);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->caption, L"Removal completed");
  EXPECT_EQ(done->text, L"Tavelquin Old Test has been removed. Start setup again?");
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  EXPECT_FALSE(IsInstalled(L"Tavelquin Old Test"));
  EXPECT_TRUE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  // The second run started afresh: no trace of the older product is left.
  EXPECT_EQ(Failure(L"OldVersion"), std::nullopt);
  EXPECT_EQ(Success(L"InstallResult"), L"0");
}

// Saved as a browser names a second download, beside another program called
// setup.exe: the fresh start after the removal runs the program the user
// started, and its failed installation is what the first run reports.
TEST(SetupRun, TheFreshStartRunsTheSetupTheUserStartedAndEndsWithItsCode) {
  PackageFolder package(SetupSectionWithProgramPackages());
  // After the rename, the recorder takes the name setup.exe. It must record no start, which shows
  // the fresh run used setup (1).exe.
  std::filesystem::rename(package.Root() / L"setup.exe", package.Root() / L"setup (1).exe");
  package.Add(RecorderExe(), L"", L"setup.exe");
  package.Add(RecorderExe(), L"x64", L"Tq_2016_x64.exe");
  AddOffice(16);
  ASSERT_EQ(setup_testing::InstallOldProduct(), 0u);
  // The recorder standing in for the package is expected to exit with this value, and the first
  // setup run must end with the same code.
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", L"1603");

  windriver::Program setup = package.Start(L"setup (1).exe");
  ASSERT_TRUE(AnswerNextBox(setup.id(), IDYES));
  const auto done = AnswerNextBox(setup.id(), IDYES, kRunTimeout);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->caption, L"Removal completed");
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 1603u);
  EXPECT_FALSE(IsInstalled(L"Tavelquin Old Test"));
  EXPECT_TRUE(package.RecordedStarts(L"", L"setup.exe").empty());
  // The second run went through the detection to the installation.
  EXPECT_EQ(package.RecordedStarts(L"x64", L"Tq_2016_x64.exe").size(), 1u);
  EXPECT_EQ(Success(L"InstallResult"), L"1603");
}

TEST(SetupRun, NoOfficeShowsNoVersionFoundAndInstallsNothing) {
  PackageFolder package;
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  const std::filesystem::path handOver = LeaveHandOver();

  windriver::Program setup = package.StartSetup();
  // Without Office, the only box expected is the no-version message, answered with OK.
  const auto box = AnswerNextBox(setup.id(), IDOK);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, L"Nothing installed");
  EXPECT_EQ(box->text, L"No version of Office was chosen, so nothing was installed.");
  EXPECT_EQ(setup.WaitForExit(), 0u);
  EXPECT_FALSE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  EXPECT_EQ(RecordedStarts(handOver).size(), 0u);
  EXPECT_EQ(Success(L"FoundVersion"), std::nullopt);
  EXPECT_EQ(Success(L"SelectedVersion"), std::nullopt);
  ExpectOnlyThe64BitProbes(nullptr);
}

// Results and five true probe lines from an earlier run are seeded. The test expects all of them
// gone, with the probe log holding only this run's 28 false lines.
TEST(SetupRun, ResultsOfAnEarlierRunDoNotCount) {
  PackageFolder package;
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  WriteResult(L"TqTest_success", L"FoundVersion", L"true");
  WriteResult(L"TqTest_success", L"SelectedVersion", L"Tq_2016_x64");
  WriteResult(L"TqTest", L"Microsoft Office 2016/2019/2021/2024/365 - x64", L"Tq_2016_x64");
  {
    std::ofstream log(ProbeLog(), std::ios::binary);
    for (int line = 0; line < 5; ++line) log << "[SOFTWARE\\Microsoft\\Office\\16.0\\Common\\InstallRoot]=true\r\n";
  }

  windriver::Program setup = package.StartSetup();
  const auto box = AnswerNextBox(setup.id(), IDOK);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, L"Nothing installed");
  EXPECT_EQ(setup.WaitForExit(), 0u);
  EXPECT_FALSE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  EXPECT_EQ(Success(L"FoundVersion"), std::nullopt);
  EXPECT_EQ(Success(L"SelectedVersion"), std::nullopt);
  EXPECT_EQ(ProfileText(ResultIni(), L"TqTest", L"Microsoft Office 2016/2019/2021/2024/365 - x64"), std::nullopt);
  ExpectOnlyThe64BitProbes(nullptr);
}

TEST(SetupRun, FailedInstallationEndsTheRunWithItsCode) {
  // Program packages let a recorder play Tq_2016_x64.exe and exit with the code set below.
  PackageFolder package(SetupSectionWithProgramPackages());
  package.Add(RecorderExe(), L"x64", L"Tq_2016_x64.exe");
  AddOffice(16);
  const std::filesystem::path handOver = LeaveHandOver();
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", L"1603");

  windriver::Program setup = package.StartSetup();
  // Setup's exit code and InstallResult both carry the package's code, and the options program is
  // not started.
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 1603u);
  EXPECT_EQ(Success(L"InstallResult"), L"1603");
  EXPECT_EQ(RecordedStarts(handOver).size(), 0u);
}

TEST(SetupRun, WithoutThe64BitBuildThe32BitBuildInstalls) {
  PackageFolder package;
  // The 64-bit build plays the 32-bit one, which is all a 32-bit Windows runs.
  std::filesystem::rename(package.Root() / L"x64" / L"setup-x64.exe", package.Root() / L"x86" / L"setup-x86.exe");
  package.Add(TestPackage("Tq_2016_x86.msi"), L"x86", L"Tq_2016_x86.msi");
  AddOffice(16);

  windriver::Program setup = package.StartSetup();
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  // Only the x86 package exists, so it is the one selected.
  EXPECT_EQ(Success(L"SelectedVersion"), L"Tq_2016_x86");
  EXPECT_EQ(Success(L"InstallResult"), L"0");
  EXPECT_TRUE(IsInstalled(L"Tavelquin Test Tq_2016_x86"));
}

// ---- the mode by command line and folder ---------------------------------------------

struct ModeCase {
  const char* name;
  const wchar_t* arguments;
  bool helperFolders;
  DWORD exitCode;
  size_t probeLines;        // 28 when the /Check mode ran
  bool oldVersionRecorded;  // the /Uninstall mode ran and found the staged entry
};

// Lets googletest print a case by its name alone.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class SetupModes : public testing::TestWithParam<ModeCase> {};

TEST_P(SetupModes, RunsTheModeTheCommandLineNames) {
  const ModeCase& c = GetParam();
  PackageFolder package;
  // Without x64 and x86, the package holds only setup.exe and setup.ini in its root.
  if (!c.helperFolders) {
    std::filesystem::remove_all(package.Root() / L"x64");
    std::filesystem::remove_all(package.Root() / L"x86");
  }
  AddOffice(16);
  // An Uninstall entry in the 64-bit view with an empty contact, so no Contact value is written.
  // The /Uninstall mode is expected to record it as OldVersion.
  setup_testing::StageUninstallEntry(
      {L"TavelquinOld", u"Tavelquin Old Test", u"", u"MsiExec.exe /I{00000000-0000-0000-0000-000000000000}"});

  windriver::Program setup = package.StartSetup(c.arguments);
  // Uses the default timeout, since these modes are not expected to install anything.
  EXPECT_EQ(setup.WaitForExit(), c.exitCode);
  EXPECT_EQ(ProbeLogLines().size(), c.probeLines);
  EXPECT_EQ(Failure(L"OldVersion").has_value(), c.oldVersionRecorded);
  // The user folder is expected to exist even when the mode does nothing else.
  EXPECT_TRUE(std::filesystem::is_directory(UserDataFolder()));
  // No top-level run: nothing was chosen, nothing shown.
  EXPECT_EQ(Success(L"SelectedVersion"), std::nullopt);
}

// UninstallWithCheck expects exit 1, no probes and OldVersion recorded, and /Checkout runs the
// probes. The bitness switches alone and a package without helper folders do no probing and record
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SetupModes,
                         testing::Values(ModeCase{"UninstallWithCheck", L"/Check /Uninstall", true, 1, 0, true},
                                         ModeCase{"CheckInsideALongerWord", L"/Checkout", true, 0, 28, false},
                                         ModeCase{"X64Alone", L"/x64", true, 0, 0, false},
                                         ModeCase{"X86Alone", L"/x86", true, 0, 0, false},
                                         ModeCase{"NoHelperFolders", L"", false, 0, 0, false}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
