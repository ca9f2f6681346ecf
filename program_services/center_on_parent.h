#pragma once
#include <windows.h>

// Centres a dialog on its parent window, or on the desktop when it has none,
// and brings it to the top. A dialog larger than its parent gets a negative offset.
void CenterOnParent(HWND dialog);
