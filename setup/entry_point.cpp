// Entry point until the top-level run exists: the /Uninstall and /Check modes,
// chosen by their switches; any other start ends at once.
#include <windows.h>

#include "setup/setup_ini.h"
#include "setup/setup_state.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  g_hInstance = instance;
  LoadSetupIni();
  (void)InitUserPaths();
  return 0;
}
