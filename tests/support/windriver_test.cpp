// The window driver against a small dialog program of ours.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/programs/dialogapp_ids.h"
#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

using namespace std::chrono_literals;
using testing_support::HelperProgram;
namespace wd = windriver;

// Fixture that starts dialogapp.exe for each test and waits for its dialog, matched by caption,
// the #32770 dialog class and the process id. A failed start or a missing dialog ends the test in
// SetUp.
class DialogApp : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = wd::Program::Start(HelperProgram(L"dialogapp.exe"));
    ASSERT_TRUE(app_.started());
    dialog_ = wd::WaitForWindow({L"Driver Test Dialog", L"#32770", app_.id()});
    ASSERT_NE(dialog_, nullptr);
  }
  // A child control of the dialog by id; an unknown id gives nullptr, as the first test checks.
  HWND Item(int id) { return wd::Control(dialog_, id); }
  bool AnswerShows(const std::wstring& text) {
    // Polls for up to 5 s because the label changes in the other process some time after the
    // action.
    return wd::WaitUntil([&] { return wd::Text(Item(IDC_ANSWER)) == text; }, 5s);
  }

  wd::Program app_;
  HWND dialog_ = nullptr;
};

// The expected values are the dialog's starting state: box unchecked, first combo item selected,
// no list selection.
TEST_F(DialogApp, ReadsTheControlsOfAnotherProcess) {
  EXPECT_EQ(wd::Text(Item(IDC_ASK)), L"Ask");
  EXPECT_EQ(wd::Text(Item(IDC_ANSWER)), L"none");
  EXPECT_EQ(wd::CheckState(Item(IDC_OPTION)), BST_UNCHECKED);
  EXPECT_EQ(wd::ComboItems(Item(IDC_CHOICE)), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
  EXPECT_EQ(wd::ComboSelection(Item(IDC_CHOICE)), 0);
  EXPECT_EQ(wd::ListItems(Item(IDC_LIST)), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
  EXPECT_EQ(wd::ListSelection(Item(IDC_LIST)), -1);
  EXPECT_TRUE(wd::IsEnabled(Item(IDC_OPTION)));
  EXPECT_FALSE(wd::IsEnabled(Item(IDC_DISABLED)));
  EXPECT_TRUE(wd::IsVisible(Item(IDC_DISABLED)));
  EXPECT_EQ(wd::Control(dialog_, 4242), nullptr);

  bool listed = false;
  // The dialog must appear among the windows VisibleWindows reports for the process, with its
  // class and caption.
  for (const wd::WindowInfo& window : wd::VisibleWindows(app_.id())) {
    listed |= window.window == dialog_ && window.className == L"#32770" &&
              window.caption == L"Driver Test Dialog";
  }
  EXPECT_TRUE(listed);
}

TEST_F(DialogApp, ChangesReachTheProgramAsAUsersWould) {
  // Selecting Gamma (index 2) and list item 1 each show in the answer label; a missing name, or
  // index 3 in a three-item combo, is refused.
  ASSERT_TRUE(wd::SetChecked(Item(IDC_OPTION), true));
  ASSERT_TRUE(wd::SelectComboItem(Item(IDC_CHOICE), L"Gamma"));
  EXPECT_TRUE(AnswerShows(L"selected 2"));
  ASSERT_TRUE(wd::SelectListItem(Item(IDC_LIST), 1));
  EXPECT_TRUE(AnswerShows(L"selected 1"));
  EXPECT_FALSE(wd::SelectComboItem(Item(IDC_CHOICE), L"Delta"));
  EXPECT_FALSE(wd::SelectComboItem(Item(IDC_CHOICE), 3));

  // OK's exit code reflects the dialog state; with the box cleared instead, the next test gets
  // 100.
  wd::Click(Item(IDOK));
  EXPECT_EQ(app_.WaitForExit(), 112u);
}

TEST_F(DialogApp, SetCheckedClearsACheckBoxToo) {
  ASSERT_TRUE(wd::SetChecked(Item(IDC_OPTION), true));
  ASSERT_TRUE(wd::SetChecked(Item(IDC_OPTION), false));
  wd::Click(Item(IDOK));
  EXPECT_EQ(app_.WaitForExit(), 100u);
}

// Each round clicks Ask, waits for the message box owned by the dialog, checks its caption and
// text, then answers it and waits for it to close.
TEST_F(DialogApp, AnswersTheMessageBoxThatAClickOpens) {
  struct Case { int button; const wchar_t* answer; };
  // Non-ASCII text checks that text crosses to the other process and back intact.
  ASSERT_TRUE(wd::SetText(Item(IDC_NAME), L"Quid agis, Ἀθηνᾶ?"));
  for (const Case& c : {Case{IDYES, L"yes"}, Case{IDNO, L"no"}}) {
    wd::Click(Item(IDC_ASK));
    HWND box = wd::WaitForMessageBox(app_.id(), wd::kDefaultTimeout, dialog_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wd::Text(box), L"Driver Test Question");
    EXPECT_EQ(wd::MessageBoxText(box), L"Quid agis, Ἀθηνᾶ?");
    EXPECT_FALSE(wd::IsEnabled(dialog_)) << "the owner is disabled while the box is up";
    // A button the box lacks is refused and leaves the box open for the real answer.
    EXPECT_FALSE(wd::AnswerMessageBox(box, IDOK)) << "a Yes/No box has no OK button";
    ASSERT_TRUE(wd::AnswerMessageBox(box, c.button));
    EXPECT_TRUE(wd::WaitForWindowGone(box));
    EXPECT_TRUE(AnswerShows(c.answer));
  }
}

// Both ways exit with 0; the fixture's program is replaced by a second start to try the close box.
TEST_F(DialogApp, CloseAndTheCloseBoxEndTheDialog) {
  wd::Close(dialog_);
  EXPECT_TRUE(wd::WaitForWindowGone(dialog_));
  EXPECT_EQ(app_.WaitForExit(), 0u);

  app_ = wd::Program::Start(HelperProgram(L"dialogapp.exe"));
  HWND second = wd::WaitForWindow({L"Driver Test Dialog", L"#32770", app_.id()});
  ASSERT_NE(second, nullptr);
  wd::PressCloseBox(second);
  EXPECT_EQ(app_.WaitForExit(), 0u);
}

TEST(WindowDriver, WaitingForAWindowThatNeverAppearsTimesOut) {
  // With /hidden the program shows no window and exits with 7, so the wait must run its full 500
  // ms and return nullptr.
  wd::Program app = wd::Program::Start(HelperProgram(L"dialogapp.exe"), L"/hidden");
  ASSERT_TRUE(app.started());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(wd::WaitForWindow({L"", L"", app.id()}, 500ms), nullptr);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_EQ(app.WaitForExit(), 7u);
}

TEST(WindowDriver, AProgramThatOutlivesItsTimeOutIsEnded) {
  wd::Program app = wd::Program::Start(HelperProgram(L"dialogapp.exe"));
  HWND dialog = wd::WaitForWindow({L"Driver Test Dialog", L"#32770", app.id()});
  ASSERT_NE(dialog, nullptr);
  // A limit on WaitForExit ends a program still running when it expires and returns nullopt;
  // started() then reports false and the dialog disappears.
  EXPECT_EQ(app.WaitForExit(200ms), std::nullopt);
  EXPECT_FALSE(app.started());
  EXPECT_TRUE(wd::WaitForWindowGone(dialog, 5s));
}

TEST(WindowDriver, RunsAProgramWithArgumentsForItsExitCode) {
  // exitwith.exe exits with its first argument after waiting the second in ms; a wait beyond
  // RunAndWait's limit, or a missing program, gives nullopt.
  EXPECT_EQ(wd::RunAndWait(HelperProgram(L"exitwith.exe"), L"5"), 5u);
  EXPECT_EQ(wd::RunAndWait(HelperProgram(L"exitwith.exe"), L"3 100"), 3u);
  EXPECT_EQ(wd::RunAndWait(HelperProgram(L"exitwith.exe"), L"0 10000", 300ms), std::nullopt);
  EXPECT_EQ(wd::RunAndWait(L"Z:\\no\\such\\program.exe"), std::nullopt);
  EXPECT_FALSE(wd::Program::Start(L"Z:\\no\\such\\program.exe").started());
}

}  // namespace
