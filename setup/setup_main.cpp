/*
 * Entry point of the setup bootstrapper. It narrows the DLL search, records the instance, loads
 * setup.ini and the user paths, then dispatches on the mode that ChooseSetupMode picks. The run of
 * the chosen mode supplies the process exit code.
 */
#include "setup/setup_main.h"

#include "program_services/dll_search.h"
#include "setup/check_mode.h"
#include "setup/install_mode.h"
#include "setup/setup_ini.h"
#include "setup/setup_mode.h"
#include "setup/setup_state.h"
#include "setup/top_level_run.h"
#include "setup/uninstall_mode.h"
#include "setup/wide_text.h"

namespace {

// Both folders are looked up relative to the current directory, so the result depends on where the
// program is started. Either folder missing rules out the top-level run.
bool HelperFoldersPresent() {
  return GetFileAttributesW(L"x64") != INVALID_FILE_ATTRIBUTES && GetFileAttributesW(L"x86") != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

int WINAPI SetupMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
  (void)RestrictDllSearchToSystemFolder();  // where it cannot, setup still runs
  g_hInstance = instance;
  LoadSetupIni();
  (void)InitUserPaths();
  switch (setup::ChooseSetupMode(setup::Text16(commandLine), HelperFoldersPresent())) {
    case setup::SetupMode::Uninstall:
      return RunUninstallMode();
    case setup::SetupMode::Check:
      return RunCheckMode(commandLine);
    case setup::SetupMode::Install:
      return RunInstallMode();
    case setup::SetupMode::TopLevel:
      return RunTopLevel(showCommand);
    case setup::SetupMode::None:
      break;
  }
  // None, for example a bitness switch given without a mode switch, does nothing and exits with 0.
  return 0;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previousInstance, PWSTR commandLine, int showCommand) {
  return SetupMain(instance, previousInstance, commandLine, showCommand);
}
