#pragma once
// The two keyboard buttons: a click looks the package up, holds the command
// that installs or removes it and sends the dialog its keyboard message, which
// runs the held command.
#include <windows.h>

void OnLatinKeyboardButton(HWND dialog);
void OnGreekKeyboardButton(HWND dialog);

// One of the four keyboard messages. Runs only what a click of this dialog
// has just held for it; any other such message runs nothing.
void OnKeyboardMessage(HWND dialog, UINT message);

// At initialisation: the buttons as the packages stand. Before Windows 10 the
// Latin button and the layout box stay disabled whatever is installed.
void ShowKeyboardButtons(HWND dialog);
