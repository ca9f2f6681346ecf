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

const wchar_t kQuestion[] = L"Found 'Old Tavel' by 'Tavel Press'. Remove it?";
const wchar_t kCompleted[] = L"Old Tavel is removed. Start setup again?";

TEST_F(RemovalDialogue, NoEndsSetupAndRemovesNothing) {
  Start({L"{A}", u"Old Tavel", u"Tavel Press", u"MsiExec.exe /I{A}"});
  Answer(Box(L"Older version", kQuestion), IDNO);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  EXPECT_TRUE(RegistryKeyExists(kUninstallKey + L"\\{A}"));
}

TEST_F(RemovalDialogue, YesRunsThePassiveUninstallAndOffersAFreshStart) {
  // The uninstaller and the fresh setup are recorders: what they were asked
  // to do lands in their logs.
  const std::filesystem::path uninstaller = setup_.AddProgram(testing_support::HelperProgram(L"recorder.exe"));
  std::filesystem::copy_file(uninstaller, setup_.root() / "setup.exe");
  std::u16string uninstallString = u"\"";
  uninstallString += uninstaller.u16string();
  uninstallString += u"\" /I{A}";
  Start({L"{A}", u"Old Tavel", u"Tavel Press", uninstallString});
  Answer(Box(L"Older version", kQuestion), IDYES);
  Answer(Box(L"Removed", kCompleted), IDYES);
  EXPECT_EQ(host_.WaitForExit(), 0u);
  const auto uninstallLog = testing_support::ReadBytes(uninstaller.wstring() + L".log");
  std::string passiveCommand = "\"";
  passiveCommand += uninstaller.string();
  passiveCommand += "\" /X{A} /passive \n";
  EXPECT_EQ(std::string(uninstallLog.begin(), uninstallLog.end()), passiveCommand);
  const auto setupLog = testing_support::ReadBytes(setup_.root() / "setup.exe.log");
  EXPECT_EQ(std::string(setupLog.begin(), setupLog.end()), ".\\setup.exe\n");
}

TEST_F(RemovalDialogue, YesRemovesAnInstalledProductBeforeTheCompletionQuestion) {
  ASSERT_EQ(InstallOldProduct(), 0u);
  const std::wstring entry = kUninstallKey + L"\\" + kOldProductCode;
  ASSERT_TRUE(RegistryKeyExists(entry));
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
}

TEST_F(RemovalDialogue, EmptyUninstallCommandEndsWithoutFurtherMessage) {
  Start({L"{A}", u"Old Tavel", u"Tavel Press", u""});
  Answer(Box(L"Older version", kQuestion), IDYES);
  EXPECT_EQ(host_.WaitForExit(), 1u);
  EXPECT_EQ(wd::WaitForMessageBox(host_.id(), 0ms), nullptr);
}

TEST_F(RemovalDialogue, NothingRecordedShowsNothing) {
  host_ = wd::Program::Start(setup_.AddProgram(testing_support::WindowsPath(REMOVAL_HOST_EXE)).wstring(), L"",
                             setup_.root().wstring());
  EXPECT_EQ(host_.WaitForExit(), 2u);
}

}  // namespace
