#include "setup/removal_dialogue.h"

#include <windows.h>

#include <string>

#include "program_services/own_path.h"
#include "program_services/process_runners.h"
#include "program_services/registry_command.h"
#include "program_services/uninstall_command.h"
#include "setup/old_version.h"
#include "setup/removal_outcome.h"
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
// the 32-bit one, the entry in the 64-bit view); nothing when the product is
// not listed there. The result file's copy is never run: the user's own
// programs can write it.
std::optional<std::u16string> ListedUninstallCommand(setup::RegistryView view, const std::u16string& oldVersion) {
  WCHAR displayName[kOldVersionTextCapacity];
  WCHAR contact[kOldVersionTextCapacity];
  WCHAR uninstallCommand[kOldVersionTextCapacity];
  if (!FindOldVersion(ViewFlag(view), oldVersion, displayName, contact, uninstallCommand)) return std::nullopt;
  return std::u16string(setup::Text16(uninstallCommand));
}

// Runs the passive removal; false, once the user has been told why, when the
// product could not be removed. The verdict rests on what was read before the
// command started: the command being judged may delete or rewrite the result file.
bool RemoveOldVersion(setup::RegistryView view, const std::u16string& oldVersion,
                      const std::u16string& uninstallCommand) {
  const std::u16string removalCommand = MakePassiveUninstallCommand(uninstallCommand);
  const std::optional<DWORD> exitCode = RunRegistryCommandHidden(setup::WideString(removalCommand));
  const auto stillListed = [&] { return ListedUninstallCommand(view, oldVersion).has_value(); };
  if (setup::JudgeRemoval(exitCode, stillListed) == setup::RemovalOutcome::Removed) return true;
  const std::u16string text = setup::RemovalFailureText(oldVersion, removalCommand, exitCode);
  MessageBoxW(nullptr, setup::Wide(text), SetupText(u"MsgOldVersionFoundTitle"), MB_ICONERROR | MB_OK);
  return false;
}

// Runs this very program again, by its own full path: a setup.exe in the
// current directory may be another program. Ends with the new run's code.
int StartSetupAfresh() {
  const std::wstring self = OwnModulePath();
  const std::optional<DWORD> exitCode = RunProgramAndWaitForExitCode(self.c_str(), L"\"" + self + L"\"", SW_SHOWNORMAL);
  return exitCode ? static_cast<int>(*exitCode) : 1;
}

}  // namespace

std::optional<int> HoldRemovalDialogue() {
  const std::u16string failure = setup::FailureSection(setup::Text16(g_filename));
  const std::u16string oldVersion = ReadResultText(failure, u"OldVersion", u"");
  if (oldVersion.empty()) return std::nullopt;
  const std::u16string question = ReadResultText(failure, u"OldVersionMessage", u"");
  if (!AskYesNo(question, SetupText(u"MsgOldVersionFoundTitle"), MB_ICONERROR)) return 1;
  const auto view = setup::ParseRegistryView(ReadResultText(failure, u"OldVersionView", u""));
  if (!view) return 1;
  const std::u16string uninstallCommand = ListedUninstallCommand(*view, oldVersion).value_or(u"");
  if (uninstallCommand.empty()) return 1;
  if (!RemoveOldVersion(*view, oldVersion, uninstallCommand)) return 1;
  const std::u16string completed =
      oldVersion + u" " + std::u16string(setup::Text16(SetupText(u"MsgUninstallationCompleted")));
  if (!AskYesNo(completed, SetupText(u"MsgUninstallationCompletedTitle"), MB_ICONINFORMATION)) return 1;
  return StartSetupAfresh();
}
