// The two runners under wine64, with a helper program that waits and exits
// with a chosen code as the started program.
#include "program_services/process_runners.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/helper_programs.h"

namespace {

constexpr UINT kPing = WM_APP + 1;
constexpr wchar_t kMissingProgram[] = L"C:\\no-such-folder\\setup.exe";

std::wstring ExitWith(const wchar_t* arguments) {
  return L"\"" + testing_support::HelperProgram(L"exitwith.exe") + L"\" " + arguments;
}
const std::wstring kExitFive = ExitWith(L"5");
// Long enough for a message posted after 300 ms.
const std::wstring kWhile = ExitWith(L"0 1500");

// A window that counts the kPing messages it receives.
class CountingWindow {
 public:
  CountingWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TavelquinRunnerTest";
    RegisterClassW(&windowClass);
    window_ = CreateWindowW(L"TavelquinRunnerTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            windowClass.hInstance, nullptr);
    EXPECT_NE(window_, nullptr);
    received_ = 0;
  }
  ~CountingWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }
  static int received() { return received_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) {
      ++received_;
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
  static inline int received_ = 0;
  HWND window_ = nullptr;
};

// Posts to the window (and, when asked, a quit to the calling thread) a
// little after the run has started.
std::thread PostSoon(HWND window, bool quitToo) {
  const DWORD caller = GetCurrentThreadId();
  return std::thread([=] {
    Sleep(300);
    PostMessageW(window, kPing, 0, 0);
    if (quitToo) PostThreadMessageW(caller, WM_QUIT, 7, 0);
  });
}

int DispatchPending() {
  int quitCode = -1;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quitCode = static_cast<int>(message.wParam);
      continue;
    }
    DispatchMessageW(&message);
  }
  return quitCode;
}

TEST(ProcessRunners, MissingProgramGivesOneFromBoth) {
  std::wstring command = kMissingProgram;
  EXPECT_EQ(RunProgramAndWait(command, SW_SHOWNORMAL), 1);
  EXPECT_EQ(RunHiddenConsoleAndWait(command.data()), 1u);
}

TEST(ProcessRunners, HiddenRunnerGivesTheExitCodePlainRunnerZero) {
  std::wstring command = kExitFive;
  EXPECT_EQ(RunHiddenConsoleAndWait(command.data()), 5u);
  EXPECT_EQ(RunProgramAndWait(kExitFive, SW_SHOWNORMAL), 0);
}

TEST(ProcessRunners, PlainRunnerForTheExitCodeTellsNotStartedFromAnyCode) {
  EXPECT_EQ(RunProgramAndWaitForExitCode(nullptr, kExitFive, SW_HIDE), 5u);
  EXPECT_EQ(RunProgramAndWaitForExitCode(nullptr, ExitWith(L"1"), SW_HIDE), 1u);
  // Named apart, the program is not the command line's first token.
  const std::wstring program = testing_support::HelperProgram(L"exitwith.exe");
  EXPECT_EQ(RunProgramAndWaitForExitCode(program.c_str(), L"elsewhere.exe 1603", SW_HIDE), 1603u);
  EXPECT_EQ(RunProgramAndWaitForExitCode(nullptr, kMissingProgram, SW_HIDE), std::nullopt);
  EXPECT_EQ(RunProgramAndWaitForExitCode(kMissingProgram, ExitWith(L"5"), SW_HIDE), std::nullopt);
}

TEST(ProcessRunners, HiddenRunnerDispatchesPostedMessagesWhileWaiting) {
  CountingWindow window;
  std::wstring command = kWhile;
  std::thread poster = PostSoon(window.get(), false);
  EXPECT_EQ(RunHiddenConsoleAndWait(command.data()), 0u);
  poster.join();
  EXPECT_EQ(CountingWindow::received(), 1);
}

TEST(ProcessRunners, PlainRunnerLeavesPostedMessagesToTheCaller) {
  CountingWindow window;
  std::thread poster = PostSoon(window.get(), false);
  EXPECT_EQ(RunProgramAndWait(kWhile, SW_HIDE), 0);
  poster.join();
  EXPECT_EQ(CountingWindow::received(), 0);
  DispatchPending();
  EXPECT_EQ(CountingWindow::received(), 1);
}

TEST(ProcessRunners, QuitTakenWhileWaitingIsPostedAgainAfterwards) {
  CountingWindow window;
  std::wstring command = kWhile;
  std::thread poster = PostSoon(window.get(), true);
  RunHiddenConsoleAndWait(command.data());
  poster.join();
  EXPECT_EQ(CountingWindow::received(), 1);
  EXPECT_EQ(DispatchPending(), 7);  // the caller's message loop still ends, with its code
  EXPECT_EQ(DispatchPending(), -1);
}

}  // namespace
