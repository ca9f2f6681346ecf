// The removal dialogue, driven as a user answers it: the /Uninstall mode of
// the real program records the older product, then the dialogue runs in a
// host program that starts the way setup does.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/setup/setup_program.h"
#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

using namespace setup_testing;
using namespace std::chrono_literals;
namespace wd = windriver;

const Lines kSetupIni{u"[Setup]",
                      u"Filename=Tavel",
                      u"MsgOldVersionFoundTitle=Older version",
                      u"MsgOldVersionFound1=Found",
                      u"MsgOldVersionBy=by",
                      u"MsgOldVersionFound2=. Remove it?",
                      u"MsgUninstallationCompleted=is removed. Start setup again?",
                      u"MsgUninstallationCompletedTitle=Removed",
                      u"[OldVersions]",
                      u"v=Old Tavel"};

class RemovalDialogue : public ::testing::Test {
 protected:
  // Records the entry with the real /Uninstall mode and starts the dialogue.
  void Start(const UninstallEntry& entry) {
    StageUninstallEntry(entry);
    StartRecorded();
  }
  void StartRecorded() {
    ASSERT_EQ(setup_.Run(L"/x64 /Uninstall "), 1u);
    host_ = wd::Program::Start(setup_.AddProgram(testing_support::WindowsPath(REMOVAL_HOST_EXE)).wstring(), L"",
                               setup_.root().wstring());
    ASSERT_TRUE(host_.started());
  }

  // The next message box of the dialogue, with its caption and text.
  HWND Box(const std::wstring& caption, const std::wstring& text, wd::Milliseconds timeout = 60s) {
    const HWND box = wd::WaitForMessageBox(host_.id(), timeout);
    if (box == nullptr) return nullptr;
    // The box may show before its caption and text are set.
    wd::WaitUntil([&] { return wd::Text(box) == caption && wd::MessageBoxText(box) == text; });
    EXPECT_EQ(wd::Text(box), caption);
    EXPECT_EQ(wd::MessageBoxText(box), text);
    return box;
  }

  void Answer(HWND box, int button) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(wd::AnswerMessageBox(box, button));
    ASSERT_TRUE(wd::WaitForWindowGone(box));
  }

  SetupFolder setup_{kSetupIni};
  wd::Program host_;
};

// The text inside one pair of quotation marks.
template <typename Text>
Text Quoted(const Text& text) {
  Text quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

const wchar_t kQuestion[] = L"Found 'Old Tavel' by 'Tavel Press'. Remove it?";
const wchar_t kCompleted[] = L"Old Tavel is removed. Start setup again?";

TEST_F(RemovalDialogue, NoEndsSetupAndRemovesNothing) {
  Start({L"{A}", u"Old Tavel", u"Tavel Press", u"MsiExec.exe /I{A}"});
  Answer(Box(L"Older version", kQuestion), IDNO);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  EXPECT_TRUE(RegistryKeyExists(kUninstallKey + L"\\{A}"));
}

// What the uninstaller does besides, before it ends: what an older version
// that cleans up after itself may do to setup's result file and to its entry.
enum class Chore { None, DeleteResultFile, RewriteRecordedView, DeleteOwnEntry };

void AskRecorderFor(Chore chore) {
  const std::wstring resultFile = (UserDataFolder() / "Tavel.ini").wstring();
  const std::wstring profile = resultFile + L"|Tavel_failure|OldVersionView|32";
  const std::wstring entry = kUninstallKey + L"\\{A}";
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_DELETE_FILE",
                          chore == Chore::DeleteResultFile ? resultFile.c_str() : nullptr);
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_WRITE_PROFILE",
                          chore == Chore::RewriteRecordedView ? profile.c_str() : nullptr);
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_DELETE_KEY", chore == Chore::DeleteOwnEntry ? entry.c_str() : nullptr);
}

// What the user is told once the removal command has had its turn. The
// program of the command is missing, a bare name the system folder lacks (a
// program of that name planted where a search would find it), or a recorder
// that exits with a chosen code, leaving the entry listed unless its chore
// removes it. The entry is recorded in the 64-bit view.
struct OutcomeCase {
  const char* name;
  const char16_t* program;    // nullptr: the recorder
  const wchar_t* recorderExit;
  const wchar_t* failure;     // the end of the failure text; nullptr: removed
  Chore chore = Chore::None;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class RemovalDialogueOutcome : public RemovalDialogue, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(RemovalDialogueOutcome, SaysWhatTheRemovalCommandDid) {
  const OutcomeCase& c = GetParam();
  const std::filesystem::path recorder = testing_support::HelperProgram(L"recorder.exe");
  const std::filesystem::path uninstaller = setup_.AddProgram(recorder);
  // A fresh start, or a search by the bare name, would find these.
  const std::filesystem::path planted[] = {setup_.root() / "setup.exe", setup_.x64() / "TavelquinGone.exe",
                                           setup_.root() / "TavelquinGone.exe"};
  for (const auto& file : planted) std::filesystem::copy_file(recorder, file);
  SetEnvironmentVariableW(L"TAVELQUIN_RECORDER_EXIT", c.recorderExit);
  AskRecorderFor(c.chore);
  const std::u16string program = c.program != nullptr ? std::u16string(c.program) : Quoted(uninstaller.u16string());
  Start({L"{A}", u"Old Tavel", u"Tavel Press", program + u" /I{A}"});
  Answer(Box(L"Older version", kQuestion), IDYES);

  const std::wstring removalCommand = std::wstring(program.begin(), program.end()) + L" /X{A} /passive";
  if (c.failure != nullptr) {
    const std::wstring text = L"Old Tavel could not be removed: the removal command \"" + removalCommand + L"\" ";
    const HWND box = Box(L"Older version", text + c.failure);
    EXPECT_EQ(wd::Control(box, IDYES), nullptr) << "a message, not a question";
    Answer(box, IDOK);
  } else {
    Answer(Box(L"Removed", kCompleted), IDNO);
  }
  // A further box would keep it from ending.
  EXPECT_EQ(host_.WaitForExit(), 1u);
  for (const auto& file : planted) EXPECT_FALSE(std::filesystem::exists(file.wstring() + L".log")) << file;
  const auto log = testing_support::ReadBytes(uninstaller.wstring() + L".log");
  const std::string expected = c.program == nullptr ? Quoted(uninstaller.string()) + " /X{A} /passive \n" : "";
  EXPECT_EQ(std::string(log.begin(), log.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalDialogueOutcome,
    testing::Values(OutcomeCase{"MissingProgram", u"C:\\Old\\gone.exe", nullptr, L"could not be started."},
                    OutcomeCase{"BareNameNotInTheSystemFolder", u"TavelquinGone.exe", nullptr,
                                L"could not be started."},
                    OutcomeCase{"FailureCodeAndStillListed", nullptr, L"1603", L"ended with 1603."},
                    // The verdict rests on what setup read before the removal.
                    OutcomeCase{"FailureCodeAndResultFileDeleted", nullptr, L"1603", L"ended with 1603.",
                                Chore::DeleteResultFile},
                    OutcomeCase{"FailureCodeAndRecordedViewRewritten", nullptr, L"1603", L"ended with 1603.",
                                Chore::RewriteRecordedView},
                    OutcomeCase{"FailureCodeAndEntryGone", nullptr, L"1603", nullptr, Chore::DeleteOwnEntry},
                    // Some uninstallers finish in a copy of themselves.
                    OutcomeCase{"SuccessCodeWhileStillListed", nullptr, L"0", nullptr}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// The product's UninstallString names "MsiExec.exe" without a folder: the
// system's Windows Installer removes it, not a program of that name in the
// folder of the running setup or in its current directory (the download folder).
TEST_F(RemovalDialogue, YesRemovesAnInstalledProductBySystemInstallerBeforeTheCompletionQuestion) {
  ASSERT_EQ(InstallOldProduct(), 0u);
  const std::wstring entry = kUninstallKey + L"\\" + kOldProductCode;
  ASSERT_TRUE(RegistryKeyExists(entry));
  const std::filesystem::path recorder = testing_support::HelperProgram(L"recorder.exe");
  const std::filesystem::path planted[] = {setup_.x64() / "msiexec.exe", setup_.root() / "msiexec.exe"};
  for (const auto& program : planted) std::filesystem::copy_file(recorder, program);
  const std::wstring name(kOldProductName, kOldProductName + std::size(kOldProductName) - 1);
  Lines ini = kSetupIni;
  ini.back() = u"v=" + std::u16string(name.begin(), name.end());
  setup_.WriteSetupIni(ini);
  StartRecorded();
  const std::wstring contact(std::begin(kOldProductContact), std::end(kOldProductContact) - 1);
  Answer(Box(L"Older version", L"Found '" + name + L"' by '" + contact + L"'. Remove it?"), IDYES);
  // The Windows Installer's removal takes a while.
  const HWND completed = Box(L"Removed", name + L" is removed. Start setup again?", 120s);
  EXPECT_FALSE(RegistryKeyExists(entry)) << "still installed when the completion question shows";
  Answer(completed, IDNO);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  for (const auto& program : planted) EXPECT_FALSE(std::filesystem::exists(program.wstring() + L".log")) << program;
}

TEST_F(RemovalDialogue, FullyQuotedUninstallPathWithBlanksStaysQuoted) {
  const std::filesystem::path folder = setup_.root() / "Old Tavel";
  std::filesystem::create_directories(folder);
  const std::filesystem::path uninstaller = folder / "unins000.exe";
  std::filesystem::copy_file(testing_support::HelperProgram(L"recorder.exe"), uninstaller);
  Start({L"{A}", u"Old Tavel", u"Tavel Press", Quoted(uninstaller.u16string())});
  EXPECT_EQ(ResultText(u"Tavel", u"Tavel_failure", u"OldVersionUninstallCmd"), Quoted(uninstaller.u16string()));
  Answer(Box(L"Older version", kQuestion), IDYES);
  Answer(Box(L"Removed", kCompleted), IDNO);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  const auto log = testing_support::ReadBytes(uninstaller.wstring() + L".log");
  EXPECT_EQ(std::string(log.begin(), log.end()), Quoted(uninstaller.string()) + " /passive \n");
}

// A user-level program rewrites the recorded command while the question waits.
TEST_F(RemovalDialogue, PlantedUninstallCommandIsNeverRun) {
  ASSERT_EQ(InstallOldProduct(), 0u);
  const std::wstring entry = kUninstallKey + L"\\" + kOldProductCode;
  const std::u16string name(kOldProductName, kOldProductName + std::size(kOldProductName) - 1);
  Lines ini = kSetupIni;
  ini.back() = u"v=" + name;
  setup_.WriteSetupIni(ini);
  StartRecorded();
  const HWND question = wd::WaitForMessageBox(host_.id(), 60s);
  const std::filesystem::path planted = setup_.AddProgram(testing_support::HelperProgram(L"recorder.exe"));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Tavel_failure", L"OldVersionUninstallCmd",
                                         (Quoted(planted.wstring()) + L" /I{A}").c_str(),
                                         (UserDataFolder() / "Tavel.ini").c_str()));
  Answer(question, IDYES);
  const std::wstring wideName(name.begin(), name.end());
  const HWND completed = Box(L"Removed", wideName + L" is removed. Start setup again?", 120s);
  EXPECT_FALSE(RegistryKeyExists(entry)) << "the older product was not removed by its own command";
  Answer(completed, IDNO);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  EXPECT_FALSE(std::filesystem::exists(planted.wstring() + L".log"));
}

TEST_F(RemovalDialogue, EmptyUninstallCommandEndsWithoutFurtherMessage) {
  Start({L"{A}", u"Old Tavel", u"Tavel Press", u""});
  Answer(Box(L"Older version", kQuestion), IDYES);
  // A further message would keep it from ending.
  EXPECT_EQ(host_.WaitForExit(), 1u);
}

// The failure section as a user-level program could leave it, with a command
// of its own and the view where the removal searches again; the entry is
// staged in one of the views, its command running the same recorder.
struct ViewCase {
  const char* name;
  bool stagedIn32BitView;
  std::u16string displayName;  // of the entry, also recorded as OldVersion
  const char16_t* view;        // none: not recorded
  bool removed;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class RemovalDialogueView : public RemovalDialogue, public testing::WithParamInterface<ViewCase> {};

TEST_P(RemovalDialogueView, RunsOnlyTheCommandOfTheListedEntryInTheRecordedView) {
  const ViewCase& c = GetParam();
  const std::filesystem::path uninstaller = setup_.AddProgram(testing_support::HelperProgram(L"recorder.exe"));
  StageUninstallEntry({L"{A}", c.displayName, u"", Quoted(uninstaller.u16string()) + u" /I{A}"},
                      c.stagedIn32BitView ? kUninstallKey32 : kUninstallKey);
  Lines failure{u"[Tavel_failure]", u"OldVersion=" + c.displayName, u"OldVersionMessage=Remove it?",
                u"OldVersionUninstallCmd=" + Quoted(uninstaller.u16string()) + u" /I{P}"};
  if (c.view != nullptr) failure.push_back(u"OldVersionView=" + std::u16string(c.view));
  std::filesystem::create_directories(UserDataFolder());
  WriteIniFile(UserDataFolder() / "Tavel.ini", failure);
  host_ = wd::Program::Start(setup_.AddProgram(testing_support::WindowsPath(REMOVAL_HOST_EXE)).wstring(), L"",
                             setup_.root().wstring());
  ASSERT_TRUE(host_.started());

  Answer(Box(L"Older version", L"Remove it?"), IDYES);
  if (c.removed) {
    const std::wstring name(c.displayName.begin(), c.displayName.end());
    Answer(Box(L"Removed", name + L" is removed. Start setup again?"), IDNO);
  }
  EXPECT_EQ(host_.WaitForExit(), 1u);
  const auto log = testing_support::ReadBytes(uninstaller.wstring() + L".log");
  const std::string expected = c.removed ? Quoted(uninstaller.string()) + " /X{A} /passive \n" : "";
  EXPECT_EQ(std::string(log.begin(), log.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalDialogueView,
    testing::Values(ViewCase{"The32BitView", true, u"Old Tavel", u"32", true},
                    ViewCase{"NotInTheRecordedView", true, u"Old Tavel", u"64", false},
                    ViewCase{"NoViewRecorded", false, u"Old Tavel", nullptr, false},
                    ViewCase{"UnknownView", false, u"Old Tavel", u"x64", false},
                    ViewCase{"ProductNotListed", false, u"Other Tavel", u"64", false}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(RemovalDialogue, NothingRecordedShowsNothing) {
  host_ = wd::Program::Start(setup_.AddProgram(testing_support::WindowsPath(REMOVAL_HOST_EXE)).wstring(), L"",
                             setup_.root().wstring());
  EXPECT_EQ(host_.WaitForExit(), 2u);
}

}  // namespace
