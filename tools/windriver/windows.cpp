// Finding top-level windows of any process, message boxes among them.
#include "tools/windriver/windriver.h"

namespace windriver {
namespace {

// Finds top-level windows by polling snapshots from EnumWindows. Through WaitUntil, each wait
// lists the windows again until one fits or the time-out passes. Matches tests a window against a
// WindowQuery one field at a time. The message-box helpers find, read and answer dialogs of class
// #32770 through their child controls.
DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool Matches(HWND window, const WindowQuery& query) {
  if (query.visibleOnly && !IsWindowVisible(window)) return false;
  if (query.process != 0 && ProcessOf(window) != query.process) return false;
  if (!query.className.empty() && ClassName(window) != query.className) return false;
  // The caption is tested last because Text sends a message that can wait up to five seconds, so
  // windows already ruled out are never sent it.
  return query.caption.empty() || Text(window) == query.caption;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  // Returning TRUE keeps EnumWindows going, so every top-level window is collected.
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND FindWindowNow(const WindowQuery& query) {
  for (HWND window : TopLevelWindows()) {
    if (Matches(window, query)) return window;
  }
  return nullptr;
}

}  // namespace

HWND WaitForWindow(const WindowQuery& query, Milliseconds timeout) {
  HWND found = nullptr;
  // found is reassigned on each poll, so after a time-out it holds the nullptr of the last failed
  // search.
  WaitUntil([&] { return (found = FindWindowNow(query)) != nullptr; }, timeout);
  return found;
}

bool WaitForWindowGone(HWND window, Milliseconds timeout) {
  return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeout);
}

std::vector<WindowInfo> VisibleWindows(DWORD process) {
  std::vector<WindowInfo> visible;
  for (HWND window : TopLevelWindows()) {
    if (!IsWindowVisible(window)) continue;
    const DWORD owner = ProcessOf(window);
    if (process != 0 && owner != process) continue;
    visible.push_back({window, owner, ClassName(window), Text(window)});
  }
  return visible;
}

HWND WaitForMessageBox(DWORD process, Milliseconds timeout, HWND except) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindows()) {
          if (window != except && ProcessOf(window) == process && IsWindowVisible(window) &&
              IsWindowEnabled(window) && ClassName(window) == L"#32770") {
            found = window;
            return true;
          }
        }
        return false;
      },
      timeout);
  return found;
}

std::wstring MessageBoxText(HWND box) {
  std::wstring message;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Class names are compared without regard to case.
    if (lstrcmpiW(ClassName(child).c_str(), L"Static") != 0) continue;
    const std::wstring text = Text(child);
    if (text.empty()) continue;
    if (!message.empty()) message += L"\n";
    message += text;
  }
  return message;
}

bool AnswerMessageBox(HWND box, int buttonId) {
  HWND button = Control(box, buttonId);
  if (button == nullptr || !IsWindowVisible(button)) return false;
  // Click is posted, so true only means the button was found and the click was sent, not that the
  // box has closed.
  Click(button);
  return true;
}

}  // namespace windriver
