// Reading and setting controls of another process. Reads go through
// SendMessageTimeout so that a busy program cannot block the driver.
#include "tools/windriver/windriver.h"

namespace windriver {
namespace {

// Reads and sets controls in another process by window messages. Reads go through Send, which uses
// SendMessageTimeoutW and turns a failure or a five-second stall into -1. Clicks, closes and
// selection notices are posted, so the caller never waits on the target. Items gathers combo or
// list texts with one count query and then a length and text pair per item.
constexpr UINT kSendTimeoutMs = 5000;

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result)) {
    // -1 is also CB_ERR and LB_ERR, so a timed-out query looks the same as "no selection" to
    // ComboSelection and ListSelection.
    return -1;
  }
  return static_cast<LRESULT>(result);
}

// Items of a combo box or list box through its count, length and text messages.
std::vector<std::wstring> Items(HWND box, UINT count, UINT length, UINT text) {
  std::vector<std::wstring> items;
  const LRESULT n = Send(box, count);
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT size = Send(box, length, static_cast<WPARAM>(i));
    // A failed or timed-out length query ends the list early, so the result can hold fewer items
    // than the count.
    if (size < 0) break;
    // One extra character leaves room for the terminating null the text message writes, and resize
    // trims to the copied length; length 5 gives a 6-character buffer cut back to 5.
    std::wstring item(static_cast<size_t>(size) + 1, L'\0');
    const LRESULT got = Send(box, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(got < 0 ? 0 : static_cast<size_t>(got));
    items.push_back(item);
  }
  return items;
}

void NotifyParent(HWND control, WORD code) {
  // The control id and the notification code go in wParam and the control's handle in lParam, the
  // WM_COMMAND form a control sends by itself.
  PostMessageW(GetParent(control), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace

HWND Control(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::wstring Text(HWND window) {
  const LRESULT length = Send(window, WM_GETTEXTLENGTH);
  if (length <= 0) return L"";
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? static_cast<size_t>(length) : 0);
}

int CheckState(HWND button) { return static_cast<int>(Send(button, BM_GETCHECK)); }
bool IsChecked(HWND button) { return CheckState(button) == BST_CHECKED; }
bool IsEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }
bool IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

std::vector<std::wstring> ComboItems(HWND combo) {
  return Items(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
int ComboSelection(HWND combo) { return static_cast<int>(Send(combo, CB_GETCURSEL)); }
std::vector<std::wstring> ListItems(HWND list) {
  return Items(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}
int ListSelection(HWND list) { return static_cast<int>(Send(list, LB_GETCURSEL)); }

bool SetText(HWND window, const std::wstring& text) {
  // WM_SETTEXT returns TRUE on success; a timeout gives -1, so it reads as false.
  return Send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) == TRUE;
}

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

bool SetChecked(HWND button, bool checked, Milliseconds timeout) {
  // BST_INDETERMINATE counts as unchecked here, so a three-state box in that state is clicked when
  // checked is true.
  if (IsChecked(button) == checked) return true;
  Click(button);
  return WaitUntil([&] { return IsChecked(button) == checked; }, timeout);
}

bool SelectComboItem(HWND combo, int index) {
  if (Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index)) != index) return false;
  // Setting the selection by message does not raise CBN_SELCHANGE, so the parent is told here.
  NotifyParent(combo, CBN_SELCHANGE);
  return true;
}

bool SelectComboItem(HWND combo, const std::wstring& text) {
  const LRESULT index = Send(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(text.c_str()));
  return index >= 0 && SelectComboItem(combo, static_cast<int>(index));
}

bool SelectListItem(HWND list, int index) {
  if (Send(list, LB_SETCURSEL, static_cast<WPARAM>(index)) != index) return false;
  NotifyParent(list, LBN_SELCHANGE);
  return true;
}

void Close(HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }
void PressCloseBox(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace windriver
