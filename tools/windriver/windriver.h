#pragma once
// Window test driver: drives another process's windows as a user would, with
// window messages. Every wait has a time-out; nothing here blocks on the
// program under test (clicks are posted, reads use SendMessageTimeout), so a
// modal loop or a hang in that program fails a check instead of the test.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace windriver {

using Milliseconds = std::chrono::milliseconds;
// Long enough for a program's first window in a fresh prefix on a busy
// machine; waits end as soon as what they wait for happens.
inline constexpr Milliseconds kDefaultTimeout{30000};

// ---- programs -------------------------------------------------------------

// A program started with CreateProcessW. Ending the object ends the program
// if it still runs, so a failed test leaves nothing behind.
class Program {
 public:
  // Starts `exe` with `arguments` (appended to the quoted program path) in
  // `folder` (empty: the caller's). Empty object (!started()) when it fails.
  static Program Start(const std::wstring& exe, const std::wstring& arguments = L"",
                       const std::wstring& folder = L"");
  Program() = default;
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;
  ~Program();

  bool started() const { return process_ != nullptr; }
  DWORD id() const { return id_; }
  HANDLE handle() const { return process_; }
  bool Running() const;
  // The exit code once it has ended within `timeout`; otherwise it is killed
  // (exit code 259 left unseen) and the result is empty.
  std::optional<DWORD> WaitForExit(Milliseconds timeout = kDefaultTimeout);
  void Kill();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// Starts a program and waits for its exit code; empty when it could not start
// or had to be killed after `timeout`.
std::optional<DWORD> RunAndWait(const std::wstring& exe, const std::wstring& arguments = L"",
                                Milliseconds timeout = kDefaultTimeout,
                                const std::wstring& folder = L"");

// ---- finding windows --------------------------------------------------------

// What a top-level window must match; empty fields and process 0 match any.
struct WindowQuery {
  std::wstring caption;    // exact window text
  std::wstring className;  // exact class name, e.g. L"#32770" for dialogs
  DWORD process = 0;       // owning process id
  bool visibleOnly = true;
};

// The first matching top-level window, waiting up to `timeout`; nullptr if
// none appeared.
HWND WaitForWindow(const WindowQuery& query, Milliseconds timeout = kDefaultTimeout);
// True once `window` is destroyed (or hidden) within `timeout`.
bool WaitForWindowGone(HWND window, Milliseconds timeout = kDefaultTimeout);

struct WindowInfo {
  HWND window;
  DWORD process;
  std::wstring className;
  std::wstring caption;
};
// The visible top-level windows now, of one process or (0) of every process.
// Consoles under wine belong to conhost.exe, so look for "ConsoleWindowClass"
// across all processes.
std::vector<WindowInfo> VisibleWindows(DWORD process = 0);

// A message box or other dialog (class "#32770") of `process` that is visible
// and enabled (its owner is disabled while it is up), other than `except`;
// waits up to `timeout`. Pass the program's main dialog as `except`.
HWND WaitForMessageBox(DWORD process, Milliseconds timeout = kDefaultTimeout,
                       HWND except = nullptr);
// The message of a message box: the texts of its Static controls that carry
// text, joined by newlines (the icon's Static has none).
std::wstring MessageBoxText(HWND box);
// Presses the message box's button `buttonId` (IDOK, IDYES, IDNO, IDCANCEL...);
// false if the box has no such button.
bool AnswerMessageBox(HWND box, int buttonId);

// ---- controls --------------------------------------------------------------

HWND Control(HWND dialog, int id);  // nullptr if the dialog has no such child
std::wstring Text(HWND window);     // caption or control text
std::wstring ClassName(HWND window);
int CheckState(HWND button);        // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
bool IsChecked(HWND button);
bool IsEnabled(HWND window);
bool IsVisible(HWND window);

// Items and current selection (-1 when none) of a combo box or list box.
std::vector<std::wstring> ComboItems(HWND combo);
int ComboSelection(HWND combo);
std::vector<std::wstring> ListItems(HWND list);
int ListSelection(HWND list);

// Sets an edit's or window's text (WM_SETTEXT; an edit reports EN_CHANGE).
bool SetText(HWND window, const std::wstring& text);
// Posts BM_CLICK: the button is pressed as by the mouse and its parent gets
// BN_CLICKED. Posted, so a modal box the click opens does not block the caller.
void Click(HWND button);
// Clicks an auto check box or radio button until its state is `checked`;
// false if it did not change within `timeout`.
bool SetChecked(HWND button, bool checked, Milliseconds timeout = kDefaultTimeout);
// Selects item `index` (or the item whose text is `text`) of a combo box and
// tells its parent with CBN_SELCHANGE, as a user's choice does.
bool SelectComboItem(HWND combo, int index);
bool SelectComboItem(HWND combo, const std::wstring& text);
// Selects item `index` of a single-selection list box, with LBN_SELCHANGE.
bool SelectListItem(HWND list, int index);

// Posts WM_CLOSE, or presses the close box (WM_SYSCOMMAND SC_CLOSE).
void Close(HWND window);
void PressCloseBox(HWND window);

// Waits until `condition()` holds, polling; false on time-out.
template <typename Condition>
bool WaitUntil(Condition condition, Milliseconds timeout = kDefaultTimeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Sleep(20);
  }
}

}  // namespace windriver
