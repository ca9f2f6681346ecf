#pragma once
// The options dialog (template IDD_OPTIONS): the Latin spelling choices of
// settings.ini, the keyboard-layout packages and the two web links.
#include <windows.h>

// Sent by the dialog to itself when a keyboard button is clicked. They carry
// no command (wParam and lParam are 0 and never read): the click holds it, so
// the same messages from another program run nothing.
constexpr UINT WM_INSTALL_LATIN_KEYBOARD = WM_USER + 0x1000;
constexpr UINT WM_INSTALL_GREEK_KEYBOARD = WM_USER + 0x1001;
constexpr UINT WM_UNINSTALL_LATIN_KEYBOARD = WM_USER + 0x1002;
constexpr UINT WM_UNINSTALL_GREEK_KEYBOARD = WM_USER + 0x1003;

// Posts the quit message when the dialog ends (OK, Cancel or the close box).
INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
