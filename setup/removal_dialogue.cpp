#include "setup/removal_dialogue.h"

#include <windows.h>

#include <string>

#include "program_services/process_runners.h"
#include "program_services/uninstall_command.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

bool AskYesNo(const std::u16string& text, const WCHAR* caption, UINT icon) {
  return MessageBoxW(nullptr, setup::Wide(text), caption, icon | MB_YESNO) == IDYES;
}

void RunPassiveUninstall(const std::u16string& uninstallCommand) {
  std::wstring command = setup::WideString(MakePassiveUninstallCommand(uninstallCommand));
  (void)RunHiddenConsoleAndWait(command.data());  // the completion question follows whatever it did
}

}  // namespace

std::optional<int> HoldRemovalDialogue() {
  const std::u16string failure = setup::FailureSection(setup::Text16(g_filename));
  const std::u16string oldVersion = ReadResultText(failure, u"OldVersion", u"");
  if (oldVersion.empty()) return std::nullopt;
  const std::u16string question = ReadResultText(failure, u"OldVersionMessage", u"");
  if (!AskYesNo(question, SetupText(u"MsgOldVersionFoundTitle"), MB_ICONERROR)) return 1;
  const std::u16string uninstallCommand = ReadResultText(failure, u"OldVersionUninstallCmd", u"");
  if (uninstallCommand.empty()) return 1;
  RunPassiveUninstall(uninstallCommand);
  const std::u16string completed = oldVersion + u" " + std::u16string(setup::Text16(SetupText(u"MsgUninstallationCompleted")));
  if (!AskYesNo(completed, SetupText(u"MsgUninstallationCompletedTitle"), MB_ICONINFORMATION)) return 1;
  (void)RunProgramAndWait(SetupSelfCommand, SW_SHOWNORMAL);  // ends with 0 whatever the new run did
  return 0;
}
