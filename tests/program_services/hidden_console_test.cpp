// The hidden runner's console, seen on a display: made once, never shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "program_services/process_runners.h"
#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

bool ConsoleWindowVisible() {
  for (const windriver::WindowInfo& window : windriver::VisibleWindows()) {
    if (window.className == L"ConsoleWindowClass") return true;
  }
  return false;
}

TEST(HiddenConsole, MadeOnceReusedAndNeverVisible) {
  FreeConsole();  // a program without a console, as the options program is
  std::atomic<bool> running{true};
  std::atomic<bool> seen{false};
  std::thread watcher([&] {
    while (running) {
      if (ConsoleWindowVisible()) seen = true;
      Sleep(10);
    }
  });
  const std::wstring exitwith = L"\"" + testing_support::HelperProgram(L"exitwith.exe") + L"\" 3 700";
  std::wstring first = exitwith;
  EXPECT_EQ(RunHiddenConsoleAndWait(first.data()), 3u);
  const HWND console = GetConsoleWindow();
  std::wstring second = exitwith;
  EXPECT_EQ(RunHiddenConsoleAndWait(second.data()), 3u);
  EXPECT_EQ(GetConsoleWindow(), console);
  running = false;
  watcher.join();
  EXPECT_FALSE(seen);
}

}  // namespace
