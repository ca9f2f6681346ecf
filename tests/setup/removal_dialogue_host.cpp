// Holds setup's removal dialogue as the top-level run does, after the same
// start (its own setup.ini, the user paths), so that tests can drive it.
// Exit code: the dialogue's, or 2 when no older product was recorded.
#include <windows.h>

#include "setup/removal_dialogue.h"
#include "setup/setup_ini.h"
#include "setup/setup_state.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  g_hInstance = instance;
  LoadSetupIni();
  (void)InitUserPaths();
  return HoldRemovalDialogue().value_or(2);
}
