#pragma once
// The two keyboard buttons: a click looks the package up and sends the dialog
// the command that installs or removes it; the keyboard message runs it.
#include <windows.h>

void OnLatinKeyboardButton(HWND dialog);
void OnGreekKeyboardButton(HWND dialog);

// One of the four keyboard messages; lParam is the command line.
void OnKeyboardMessage(HWND dialog, UINT message, LPARAM command);

// At initialisation: the buttons as the packages stand. Before Windows 10 the
// Latin button and the layout box stay disabled whatever is installed.
void ShowKeyboardButtons(HWND dialog);
