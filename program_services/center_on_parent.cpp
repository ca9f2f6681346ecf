/*
 * Moves a dialog to the centre of its parent's window rectangle, or of the desktop's, keeping its
 * size.
 */
#include "program_services/center_on_parent.h"

void CenterOnParent(HWND dialog) {
  HWND reference = GetParent(dialog);
  if (reference == nullptr) reference = GetDesktopWindow();
  RECT outer{};
  RECT own{};
  GetWindowRect(reference, &outer);
  GetWindowRect(dialog, &own);
  // Signed halves, truncated toward zero.
  const int x = outer.left + ((outer.right - outer.left) - (own.right - own.left)) / 2;
  const int y = outer.top + ((outer.bottom - outer.top) - (own.bottom - own.top)) / 2;
  // A parent at left 100 and 800 wide with a 300-wide dialog gives x = 100 + (800 - 300) / 2 =
  // 350.
  SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}
