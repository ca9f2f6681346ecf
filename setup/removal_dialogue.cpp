#include "setup/removal_dialogue.h"

#include <windows.h>

#include <string>

#include "program_services/process_runners.h"
#include "program_services/registry_command.h"
#include "program_services/uninstall_command.h"
#include "setup/old_version.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/uninstall_mode.h"
#include "setup/wide_text.h"

namespace {

bool AskYesNo(const std::u16string& text, const WCHAR* caption, UINT icon) {
  return MessageBoxW(nullptr, setup::Wide(text), caption, icon | MB_YESNO) == IDYES;
}

REGSAM ViewFlag(setup::RegistryView view) {
  return view == setup::RegistryView::Bits64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
}

// The UninstallString that HKEY_LOCAL_MACHINE holds now for the recorded older
// product, in the view where the /Uninstall mode found it (this process may be
// the 32-bit one, the entry in the 64-bit view). The result file's copy is
// never run: the user's own programs can write it.
std::u16string CurrentUninstallCommand(const std::u16string& failure, const std::u16string& oldVersion) {
  const auto view = setup::ParseRegistryView(ReadResultText(failure, u"OldVersionView", u""));
  if (!view) return {};
  WCHAR displayName[kOldVersionTextCapacity];
  WCHAR contact[kOldVersionTextCapacity];
  WCHAR uninstallCommand[kOldVersionTextCapacity];
  if (!FindOldVersion(ViewFlag(*view), oldVersion, displayName, contact, uninstallCommand)) return {};
  return std::u16string(setup::Text16(uninstallCommand));
}

void RunPassiveUninstall(const std::u16string& uninstallCommand) {
  // The completion question follows whatever it did.
  (void)RunRegistryCommandHidden(setup::WideString(MakePassiveUninstallCommand(uninstallCommand)));
}

}  // namespace

std::optional<int> HoldRemovalDialogue() {
  const std::u16string failure = setup::FailureSection(setup::Text16(g_filename));
  const std::u16string oldVersion = ReadResultText(failure, u"OldVersion", u"");
  if (oldVersion.empty()) return std::nullopt;
  const std::u16string question = ReadResultText(failure, u"OldVersionMessage", u"");
  if (!AskYesNo(question, SetupText(u"MsgOldVersionFoundTitle"), MB_ICONERROR)) return 1;
  const std::u16string uninstallCommand = CurrentUninstallCommand(failure, oldVersion);
  if (uninstallCommand.empty()) return 1;
  RunPassiveUninstall(uninstallCommand);
  const std::u16string completed = oldVersion + u" " + std::u16string(setup::Text16(SetupText(u"MsgUninstallationCompleted")));
  if (!AskYesNo(completed, SetupText(u"MsgUninstallationCompletedTitle"), MB_ICONINFORMATION)) return 1;
  (void)RunProgramAndWait(SetupSelfCommand, SW_SHOWNORMAL);  // ends with 0 whatever the new run did
  return 0;
}
