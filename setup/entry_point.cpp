// Entry point until the top-level run exists: the /Uninstall and /Check modes,
// chosen by their switches (case-sensitive, anywhere on the command line); any
// other start ends at once.
#include <windows.h>

#include <string_view>

#include "setup/check_mode.h"
#include "setup/setup_ini.h"
#include "setup/setup_state.h"
#include "setup/uninstall_mode.h"
#include "setup/wide_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  g_hInstance = instance;
  LoadSetupIni();
  (void)InitUserPaths();
  const std::u16string_view switches = setup::Text16(commandLine);
  if (switches.find(u"/Uninstall") != std::u16string_view::npos) return RunUninstallMode();
  if (switches.find(u"/Check") != std::u16string_view::npos) return RunCheckMode(commandLine);
  return 0;
}
