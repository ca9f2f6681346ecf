#pragma once
// The Office version chooser: the versions found, as radio buttons; Next
// stores the chosen one's package stem as SelectedVersion.
#include <windows.h>

INT_PTR CALLBACK OfficeSelectorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the chooser modeless with `showCommand` and runs its message loop
// until Next or Cancel ends it. A chooser that cannot be created counts as
// Cancel: nothing is stored.
void RunOfficeSelector(int showCommand);
