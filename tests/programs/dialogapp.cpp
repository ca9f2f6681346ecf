// A small dialog for the window driver's own tests. The Ask button shows the
// edit box's text in a Yes/No message box and reports the answer; OK ends
// with 100 + 10 * option + the combo's selection; Cancel and the close box
// end with 0. "/hidden" ends after a while without ever showing a window.
#include <windows.h>

#include <cwchar>
#include <initializer_list>

#include "tests/programs/dialogapp_ids.h"

namespace {

void FillChoices(HWND dialog) {
  for (const wchar_t* item : {L"Alpha", L"Beta", L"Gamma"}) {
    SendDlgItemMessageW(dialog, IDC_CHOICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessageW(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  SendDlgItemMessageW(dialog, IDC_CHOICE, CB_SETCURSEL, 0, 0);
}

void Ask(HWND dialog) {
  wchar_t name[128] = {};
  GetDlgItemTextW(dialog, IDC_NAME, name, 128);
  const int answer = MessageBoxW(dialog, name, L"Driver Test Question", MB_YESNO | MB_ICONQUESTION);
  SetDlgItemTextW(dialog, IDC_ANSWER, answer == IDYES ? L"yes" : L"no");
}

void ShowSelection(HWND dialog, int control, UINT getSelection) {
  const LRESULT index = SendDlgItemMessageW(dialog, control, getSelection, 0, 0);
  wchar_t text[32];
  swprintf(text, 32, L"selected %d", static_cast<int>(index));
  SetDlgItemTextW(dialog, IDC_ANSWER, text);
}

INT_PTR ExitCode(HWND dialog) {
  const bool option = IsDlgButtonChecked(dialog, IDC_OPTION) == BST_CHECKED;
  const LRESULT choice = SendDlgItemMessageW(dialog, IDC_CHOICE, CB_GETCURSEL, 0, 0);
  return 100 + (option ? 10 : 0) + choice;
}

INT_PTR CALLBACK DialogAppProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillChoices(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ASK: Ask(dialog); return TRUE;
        case IDC_CHOICE:
          if (HIWORD(wParam) == CBN_SELCHANGE) ShowSelection(dialog, IDC_CHOICE, CB_GETCURSEL);
          return TRUE;
        case IDC_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) ShowSelection(dialog, IDC_LIST, LB_GETCURSEL);
          return TRUE;
        case IDOK: EndDialog(dialog, ExitCode(dialog)); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  if (wcscmp(commandLine, L"/hidden") == 0) {
    Sleep(3000);
    return 7;
  }
  return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_DIALOGAPP), nullptr,
                                          DialogAppProc, 0));
}
