// The /Install mode, started as the top-level run starts it: from the package
// folder, with SelectedVersion already in the result file.
#include <gtest/gtest.h>

#include <cwctype>

#include "setup_package.h"

namespace {

using namespace setup_test;

// Replaces the value of every line whose key matches a change exactly. A key that is not already
// in the section is not added.
IniLines WithKeys(std::initializer_list<std::pair<std::string, std::string>> changes) {
  IniLines section = DefaultSetupSection();
  for (const auto& [key, value] : changes) {
    for (auto& line : section) {
      if (line.first == key) line.second = value;
    }
  }
  return section;
}

// Copies each wide unit into one char, so the result is only meaningful for ASCII text. Recorded
// starts are compared as narrow strings.
std::string Narrow(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }
std::wstring InQuotes(const std::wstring& path) { return L"\"" + path + L"\""; }

// Runs the 64-bit setup from the package's x64 folder. The trailing blank in the arguments is part
// of the command line as given.
windriver::Program StartInstallMode(const PackageFolder& package) {
  return package.Start(L"x64\\setup-x64.exe", L"/x64 /Install ");
}

// ---- what is installed ------------------------------------------------------------

struct PackageCase {
  const char* name;
  IniLines setupSection;
  const wchar_t* selected;
  const wchar_t* folder;            // where the package lies
  const wchar_t* packageFile;       // its name there
  const char* builtPackage;         // the build's .msi copied there; none: a recorder as a program package
  // Checked with IsInstalled only when builtPackage is set; the program-package rows leave it
  // empty.
  const wchar_t* installedProduct;  // for an .msi
};

void PrintTo(const PackageCase& c, std::ostream* out) { *out << c.name; }

class InstallModePackages : public testing::TestWithParam<PackageCase> {};

// Each row stages one package, makes the options program the pending hand-over and records the
// selection. It then expects setup to exit 0, InstallResult to be 0, the hand-over program to be
// started exactly once, and the hand-over value to be replaced by "-".
TEST_P(InstallModePackages, InstallsTheSelectedPackageAndHandsOver) {
  const PackageCase& c = GetParam();
  PackageFolder package(c.setupSection);
  package.Add(c.builtPackage != nullptr ? TestPackage(c.builtPackage) : RecorderExe(), c.folder, c.packageFile);
  // Its path is written as the hand-over command, and RecordedStarts on that path later shows how
  // often setup started it.
  const std::filesystem::path handOver = InstallOptionsProgram();
  WriteHandOverCommand(handOver.wstring());
  WriteResult(L"TqTest_success", L"SelectedVersion", c.selected);

  windriver::Program setup = StartInstallMode(package);
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  if (c.builtPackage != nullptr) {
    EXPECT_TRUE(IsInstalled(c.installedProduct));
  } else {
    // Started by its quoted name, so that a blank cannot split it.
    EXPECT_EQ(package.RecordedStarts(c.folder, c.packageFile),
              std::vector<std::string>{Narrow(InQuotes(c.packageFile))});
  }
  EXPECT_EQ(Success(L"InstallResult"), L"0");
  EXPECT_EQ(RecordedStarts(handOver).size(), 1u);
  EXPECT_EQ(HandOverCommand(), L"-");
}

// Msi32 sets Extension_x64 to exe, yet an x86 selection is still installed as an .msi.
// PrefixWithX64 puts an x86-named stem in the x64 folder as a program. EmptyPrefix selects
// "_2010_x64". The blank-prefix .msi row copies the build's Tq_2016_x64.msi under the new name, so
// the installed product keeps its own name. The lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallModePackages,
    testing::Values(
        PackageCase{"Msi64", DefaultSetupSection(), L"Tq_2016_x64", L"x64", L"Tq_2016_x64.msi", "Tq_2016_x64.msi",
                    L"Tavelquin Test Tq_2016_x64"},
        PackageCase{"Msi32", WithKeys({{"Extension_x64", "exe"}}), L"Tq_2013_x86", L"x86", L"Tq_2013_x86.msi",
                    "Tq_2013_x86.msi", L"Tavelquin Test Tq_2013_x86"},
        PackageCase{"Exe64", WithKeys({{"Extension_x64", "exe"}}), L"Tq_2016_x64", L"x64", L"Tq_2016_x64.exe",
                    nullptr, L""},
        PackageCase{"PrefixWithX64", WithKeys({{"PrefixFilename", "Tqx64"}, {"Extension_x64", "exe"}}),
                    L"Tqx64_2013_x86", L"x64", L"Tqx64_2013_x86.exe", nullptr, L""},
        PackageCase{"MsiPrefixWithBlank", WithKeys({{"PrefixFilename", "Tq Blank"}}), L"Tq Blank_2016_x64", L"x64",
                    L"Tq Blank_2016_x64.msi", "Tq_2016_x64.msi", L"Tavelquin Test Tq_2016_x64"},
        PackageCase{"ExePrefixWithBlank", WithKeys({{"PrefixFilename", "Tq Blank"}, {"Extension_x64", "exe"}}),
                    L"Tq Blank_2016_x64", L"x64", L"Tq Blank_2016_x64.exe", nullptr, L""},
        PackageCase{"EmptyPrefix", WithKeys({{"PrefixFilename", ""}, {"Extension_x64", "exe"}}), L"_2010_x64",
                    L"x64", L"_2010_x64.exe", nullptr, L""}),
    [](const testing::TestParamInfo<PackageCase>& info) { return std::string(info.param.name); });

// ---- what the user's own programs plant -----------------------------------------------

// A SelectedVersion written by a user-level program, naming files it planted
// beside the package: the planted package (.msi) and a recorder (.exe).
struct PlantedCase {
  // selected builds the SelectedVersion value from the folder where the files were planted.
  const char* name;
  const char* extensionX64;
  std::wstring (*selected)(const std::filesystem::path& elsewhere);
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

// The planted files' full path with no extension. Extension_x64 decides whether it would resolve
// to the planted .msi or the planted recorder.
std::wstring PlantedStem(const std::filesystem::path& elsewhere) { return (elsewhere / L"e_x64").wstring(); }
// Begins with this package's real file name and then adds a switch and the planted path. A value
// taken as a command line instead of a stem would install the planted package.
std::wstring WithSwitches(const std::filesystem::path& elsewhere) {
  return L"Tq_2016_x64.msi /I " + PlantedStem(elsewhere);
}
// A valid stem apart from its letter case; it must still be refused.
std::wstring OtherCase(const std::filesystem::path&) { return L"tq_2016_x64"; }
std::wstring Nothing(const std::filesystem::path&) { return L""; }

class InstallModeRejects : public testing::TestWithParam<PlantedCase> {};

// Every row expects exit code 1 and InstallResult 1. Neither package may be installed and the
// planted recorder must never start. The hand-over program must not start, and the hand-over value
// must stay as written.
TEST_P(InstallModeRejects, InstallsNothingButAStemOfThisPackage) {
  const PlantedCase& c = GetParam();
  PackageFolder package(WithKeys({{"Extension_x64", c.extensionX64}}));
  package.Add(TestPackage("Tq_2016_x64.msi"), L"x64", L"Tq_2016_x64.msi");
  // The planted files go into a folder outside the package, named by Elsewhere.
  const std::filesystem::path elsewhere = package.Elsewhere();
  std::filesystem::copy_file(TestPackage("planted.msi"), elsewhere / L"e_x64.msi");
  std::filesystem::copy_file(RecorderExe(), elsewhere / L"e_x64.exe");
  const std::filesystem::path handOver = InstallOptionsProgram();
  WriteHandOverCommand(handOver.wstring());
  WriteResult(L"TqTest_success", L"SelectedVersion", c.selected(elsewhere));

  windriver::Program setup = StartInstallMode(package);
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 1u);
  EXPECT_EQ(Success(L"InstallResult"), L"1");
  EXPECT_FALSE(IsInstalled(L"Tavelquin Planted Package"));
  EXPECT_FALSE(IsInstalled(L"Tavelquin Test Tq_2016_x64"));
  EXPECT_TRUE(RecordedStarts(elsewhere / L"e_x64.exe").empty());
  EXPECT_TRUE(RecordedStarts(handOver).empty());
  EXPECT_EQ(HandOverCommand(), handOver.wstring());
}

// PackageElsewhere and ProgramElsewhere use the same planted stem, once with each extension, so
// both the msiexec route and the direct-start route are tried.
INSTANTIATE_TEST_SUITE_P(Cases, InstallModeRejects,
                         testing::Values(PlantedCase{"PackageElsewhere", "msi", PlantedStem},
                                         PlantedCase{"ProgramElsewhere", "exe", PlantedStem},
                                         PlantedCase{"BlanksAndSwitches", "msi", WithSwitches},
                                         PlantedCase{"StemInAnotherLetterCase", "msi", OtherCase},
                                         PlantedCase{"Empty", "msi", Nothing}),
                         [](const testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

// ---- the installer's exit code ------------------------------------------------------

struct ExitCase {
  const char* name;
  const wchar_t* installerExit;
  DWORD setupExit;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class InstallModeInstallerExit : public testing::TestWithParam<ExitCase> {};

TEST_P(InstallModeInstallerExit, IsRecordedAndOnlyASuccessHandsOver) {
  const ExitCase& c = GetParam();
  PackageFolder package(WithKeys({{"Extension_x64", "exe"}}));
  package.Add(RecorderExe(), L"x64", L"Tq_2016_x64.exe");
  const std::filesystem::path handOver = InstallOptionsProgram();
  WriteHandOverCommand(handOver.wstring());
  WriteResult(L"TqTest_success", L"SelectedVersion", L"Tq_2016_x64");
  // Set in this process before setup starts, so that it can reach the recorder through the
  // inherited environment.
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", c.installerExit);

  windriver::Program setup = StartInstallMode(package);
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), c.setupExit);
  EXPECT_EQ(package.RecordedStarts(L"x64", L"Tq_2016_x64.exe").size(), 1u);
  EXPECT_EQ(Success(L"InstallResult"), c.installerExit);
  // Only a setup exit code of 0 counts as success here. 0, 3010 and 1641 all become 0, while 1603
  // is passed through, as in TopLevelInstallExitCode's table.
  const bool success = c.setupExit == 0;
  EXPECT_EQ(RecordedStarts(handOver).size(), success ? 1u : 0u);
  EXPECT_EQ(HandOverCommand(), success ? L"-" : handOver.wstring());
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallModeInstallerExit,
                         testing::Values(ExitCase{"Done", L"0", 0}, ExitCase{"RestartNeeded", L"3010", 0},
                                         ExitCase{"RestartStarted", L"1641", 0}, ExitCase{"Failed", L"1603", 1603}),
                         [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// No package is added, so the selected Tq_2016_x64.exe does not exist in the x64 folder. The
// failure is recorded as 1 and no hand-over follows.
TEST(InstallMode, PackageThatCannotStartIsRecordedAsFailed) {
  PackageFolder package(WithKeys({{"Extension_x64", "exe"}}));
  const std::filesystem::path handOver = InstallOptionsProgram();
  WriteHandOverCommand(handOver.wstring());
  WriteResult(L"TqTest_success", L"SelectedVersion", L"Tq_2016_x64");

  windriver::Program setup = StartInstallMode(package);
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 1u);
  EXPECT_EQ(Success(L"InstallResult"), L"1");
  EXPECT_TRUE(RecordedStarts(handOver).empty());
}

// ---- the hand-over ----------------------------------------------------------------------

// Stand-ins of the options program (recorders): installed under Program Files
// and Program Files (x86), where only administrators write, with another
// program beside the first; and planted where the user's own programs write.
struct StandIns {
  std::filesystem::path installed;      // <Program Files>\Tavelquin Hand Over\Verbaconf64.exe
  std::filesystem::path installedX86;   // the same under Program Files (x86)
  std::filesystem::path other;          // other.exe beside `installed`
  std::filesystem::path userFolder;     // %LOCALAPPDATA%\Temp\p\Verbaconf64.exe
  std::filesystem::path lookalike;      // <Program Files> Tq\Verbaconf64.exe
  std::filesystem::path besidePackage;  // <package>\Hand Over\Verbaconf64.exe
};

// Creates any missing parent folders, then copies the recorder. copy_file with default options
// throws if the target already exists, so each path may be planted only once per test.
std::filesystem::path Plant(const std::filesystem::path& program) {
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(RecorderExe(), program);
  return program;
}

// The braced values must follow the field order of StandIns. programFiles + " Tq" gives a folder
// such as "...\Program Files Tq", which begins with the same text but is a different folder.
StandIns StageStandIns(const PackageFolder& package) {
  const std::filesystem::path installed = InstallOptionsProgram(ProgramFiles::k64Bit);
  const std::wstring programFiles = ProgramFilesFolder(ProgramFiles::k64Bit).wstring();
  return {installed,
          InstallOptionsProgram(ProgramFiles::kX86),
          Plant(installed.parent_path() / L"other.exe"),
          Plant(UserDataFolder().parent_path() / L"Temp" / L"p" / L"Verbaconf64.exe"),
          Plant(std::filesystem::path(programFiles + L" Tq") / L"Verbaconf64.exe"),
          Plant(package.Root() / L"Hand Over" / L"Verbaconf64.exe")};
}

// Every start of every stand-in, by its command line.
std::vector<std::string> AllStarts(const StandIns& s) {
  std::vector<std::string> starts;
  for (const auto& program : {s.installed, s.installedX86, s.other, s.userFolder, s.lookalike, s.besidePackage}) {
    for (std::string& line : RecordedStarts(program)) starts.push_back(std::move(line));
  }
  return starts;
}

// What the hand-over value makes setup start, and what it leaves behind.
struct HandOverCase {
  const char* name;
  std::wstring (*value)(const StandIns& s);
  std::wstring (*started)(const StandIns& s);  // the one command line started; "" for none
  // after returns the hand-over value expected once setup has finished.
  std::wstring (*after)(const StandIns& s);
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.name; }

std::wstring Lower(std::wstring text) {
  for (wchar_t& unit : text) unit = static_cast<wchar_t>(std::towlower(unit));
  return text;
}

std::wstring Dash(const StandIns&) { return L"-"; }
std::wstring Empty(const StandIns&) { return L""; }
std::wstring Plain(const StandIns& s) { return s.installed.wstring(); }
std::wstring Quoted(const StandIns& s) { return InQuotes(s.installed.wstring()); }
std::wstring MixedCase(const StandIns& s) { return (s.installed.parent_path() / L"Verbaconf64.Exe").wstring(); }
std::wstring UpperCase(const StandIns& s) { return (s.installed.parent_path() / L"VERBACONF64.EXE").wstring(); }
std::wstring UpperCaseQuoted(const StandIns& s) { return InQuotes(UpperCase(s)); }
// Lower-cases the whole path, drive and folders included.
std::wstring LowerCaseQuoted(const StandIns& s) { return InQuotes(Lower(s.installed.wstring())); }
std::wstring X86LowerCaseQuoted(const StandIns& s) { return InQuotes(Lower(s.installedX86.wstring())); }
// A quoted valid path followed by an argument: nothing may be started, and the value is still
// replaced by "-".
std::wstring WithArguments(const StandIns& s) { return Quoted(s) + L" /LatinMode=1"; }
std::wstring Missing(const StandIns& s) {
  // Names a file in a folder that is never created below the installed program's folder.
  return (s.installed.parent_path() / L"Missing" / L"Verbaconf64.exe").wstring();
}
// From the x64 folder, the current one when the hand-over runs, this names the
// stand-in beside the package.
std::wstring Relative(const StandIns&) { return L"..\\Hand Over\\Verbaconf64.exe"; }
// A path on a share of the local machine, reached through the loopback address.
std::wstring Network(const StandIns&) { return L"\\\\127.0.0.1\\share\\Verbaconf64.exe"; }
std::wstring DevicePath(const StandIns& s) { return L"\\\\?\\" + s.installed.wstring(); }
std::wstring OtherProgram(const StandIns& s) { return s.other.wstring(); }
std::wstring UserFolder(const StandIns& s) { return s.userFolder.wstring(); }
std::wstring Lookalike(const StandIns& s) { return s.lookalike.wstring(); }
// "<Program Files>\..\Program Files Tq\Verbaconf64.exe": begins as a program
// under Program Files, and is the lookalike.
std::wstring OutThroughDotDot(const StandIns& s) {
  // installed's parent's parent is the Program Files folder. ".." climbs out of it, and the
  // lookalike folder's name leads back into "Program Files Tq".
  return (s.installed.parent_path().parent_path() / L".." / s.lookalike.parent_path().filename() /
          L"Verbaconf64.exe").wstring();
}
// Out and back in: started by the path it resolves to.
std::wstring BackInThroughDotDot(const StandIns& s) {
  const std::filesystem::path folder = s.installed.parent_path();
  // Resolves to installed itself; the expected start is the quoted resolved path, not the value as
  // written.
  return (folder / L".." / folder.filename() / L"Verbaconf64.exe").wstring();
}
// Program Files by its 8.3 name, as in "C:\PROGRA~1\...".
std::wstring ShortName(const StandIns& s) {
  const std::filesystem::path folder = s.installed.parent_path();
  wchar_t shortName[MAX_PATH] = {};
  // GetShortPathNameW returns 0 on failure. The second check makes sure a distinct short name
  // exists, because 8.3 names can be turned off on a volume and the row would then test nothing.
  EXPECT_GT(GetShortPathNameW(folder.parent_path().c_str(), shortName, MAX_PATH), 0u);
  EXPECT_NE(std::filesystem::path(shortName), folder.parent_path());
  return (shortName / folder.filename() / L"Verbaconf64.exe").wstring();
}

// Runs /Install with the case's value and checks what was started and left.
void ExpectHandOver(const HandOverCase& c) {
  // Installs an exe package from the recorder so that the install itself always succeeds. Only the
  // hand-over differs from row to row.
  PackageFolder package(WithKeys({{"Extension_x64", "exe"}}));
  package.Add(RecorderExe(), L"x64", L"Tq_2016_x64.exe");
  const StandIns standIns = StageStandIns(package);
  WriteHandOverCommand(c.value(standIns));
  WriteResult(L"TqTest_success", L"SelectedVersion", L"Tq_2016_x64");

  windriver::Program setup = StartInstallMode(package);
  // The install succeeds, so setup exits with 0 whether or not the hand-over value is accepted.
  EXPECT_EQ(setup.WaitForExit(kRunTimeout), 0u);
  const std::wstring started = c.started(standIns);
  std::vector<std::string> expected;
  // An empty started string means no program at all may have been started.
  if (!started.empty()) expected.push_back(Narrow(started));
  EXPECT_EQ(AllStarts(standIns), expected);
  EXPECT_EQ(HandOverCommand(), c.after(standIns));
}

class InstallModeHandOver : public testing::TestWithParam<HandOverCase> {};

TEST_P(InstallModeHandOver, StartsOnlyTheOptionsProgramUnderProgramFiles) { ExpectHandOver(GetParam()); }

// Dash and Empty stay as they are, and the mixed-case extension, which is not a hand-over value,
// stays unchanged. Every other value, started or refused, is replaced by "-". Accepted values are
// started as a quoted path with the letter case as written, or as the resolved path when ".." is
// used.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallModeHandOver,
    testing::Values(HandOverCase{"Dash", Dash, Empty, Dash},
                    HandOverCase{"Empty", Empty, Empty, Empty},
                    HandOverCase{"MixedCaseExtension", MixedCase, Empty, MixedCase},
                    HandOverCase{"PathWithBlanks", Plain, Quoted, Dash},
                    HandOverCase{"QuotedPathWithBlanks", Quoted, Quoted, Dash},
                    HandOverCase{"UpperCaseName", UpperCase, UpperCaseQuoted, Dash},
                    HandOverCase{"QuotedLowerCase", LowerCaseQuoted, LowerCaseQuoted, Dash},
                    HandOverCase{"ProgramFilesX86QuotedLowerCase", X86LowerCaseQuoted, X86LowerCaseQuoted, Dash},
                    HandOverCase{"BackInThroughDotDot", BackInThroughDotDot, Quoted, Dash},
                    HandOverCase{"WithArguments", WithArguments, Empty, Dash},
                    HandOverCase{"MissingFile", Missing, Empty, Dash},
                    HandOverCase{"RelativePath", Relative, Empty, Dash},
                    HandOverCase{"NetworkPath", Network, Empty, Dash},
                    HandOverCase{"DevicePath", DevicePath, Empty, Dash},
                    HandOverCase{"AnotherProgram", OtherProgram, Empty, Dash},
                    HandOverCase{"UserFolder", UserFolder, Empty, Dash},
                    HandOverCase{"FolderNamedLikeProgramFiles", Lookalike, Empty, Dash},
                    HandOverCase{"OutThroughDotDot", OutThroughDotDot, Empty, Dash},
                    HandOverCase{"ShortName", ShortName, Empty, Dash}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// The environment is the user's to set: naming the user's folder there as
// Program Files changes nothing.
TEST(InstallModeHandOverEnvironment, ProgramFilesNamedInTheEnvironmentCountsForNothing) {
  // This is the parent folder of the userFolder program, so it would contain that program if setup
  // took Program Files from the environment.
  const std::wstring planted = (UserDataFolder().parent_path() / L"Temp").wstring();
  for (const wchar_t* name : {L"ProgramFiles", L"ProgramW6432", L"ProgramFiles(x86)"}) {
    // All three variables are set in this process before setup is started.
    SetEnvironmentVariableW(name, planted.c_str());
  }
  ExpectHandOver(HandOverCase{"UserFolder", UserFolder, Empty, Dash});
}

}  // namespace
