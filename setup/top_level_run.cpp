#include "setup/top_level_run.h"

#include <windows.h>

#include <string>

#include "program_services/process_runners.h"
#include "setup/install_plan.h"
#include "setup/office_selector.h"
#include "setup/removal_dialogue.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

void RunHelper(const std::wstring& command) { (void)RunProgramAndWait(command, SW_MINIMIZE); }

void StartWithoutResults() {
  StartResultIniAfresh();
  if (g_probeLogPath[0] != 0) (void)DeleteFileW(g_probeLogPath);
}

// One version is taken as it is; several are offered in the chooser.
void SelectVersion(int showCommand) {
  const std::u16string_view filename = setup::Text16(g_filename);
  if (ReadResultText(setup::SuccessSection(filename), u"FoundVersion", u"false") != u"true") return;
  const setup::IniEntryList versions = ReadVersionEntries();
  if (versions.size() == 1) {
    WriteResultText(setup::SuccessSection(filename), u"SelectedVersion", versions.front().value);
    return;
  }
  RunOfficeSelector(showCommand);
}

// Through the 64-bit build, or the 32-bit one where the 64-bit build cannot
// start (32-bit Windows): the exit code from the InstallResult recorded.
int Install() {
  if (RunProgramAndWait(InstallCommandX64, SW_MINIMIZE) != 0) RunHelper(InstallCommandX86);
  const std::u16string result =
      ReadResultText(setup::SuccessSection(setup::Text16(g_filename)), u"InstallResult", u"");
  return setup::TopLevelInstallExitCode(result);
}

}  // namespace

int RunTopLevel(int showCommand) {
  StartWithoutResults();
  RunHelper(UninstallCommandX64);
  RunHelper(UninstallCommandX86);
  if (const auto exitCode = HoldRemovalDialogue()) return *exitCode;
  RunHelper(CheckCommandX64);
  RunHelper(CheckCommandX86);
  SelectVersion(showCommand);
  if (ReadResultText(setup::SuccessSection(setup::Text16(g_filename)), u"SelectedVersion", u"").empty()) {
    MessageBoxW(nullptr, SetupText(u"MsgNoVersionFound"), SetupText(u"MsgNoVersionFoundTitle"), MB_ICONERROR);
    return 0;
  }
  return Install();
}
