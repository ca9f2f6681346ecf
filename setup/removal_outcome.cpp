/*
 * Decides the outcome of the older product's removal and builds the error text shown when it was
 * not removed.
 */
#include "setup/removal_outcome.h"

#include "setup/install_plan.h"

namespace setup {

RemovalOutcome JudgeRemoval(std::optional<std::uint32_t> exitCode, const std::function<bool()>& stillListed) {
  if (!exitCode) return RemovalOutcome::NotStarted;
  // stillListed runs only after a failure code; for example, exit code 1603 with the entry gone
  // still counts as Removed.
  if (IsInstallSuccess(*exitCode) || !stillListed()) return RemovalOutcome::Removed;
  return RemovalOutcome::Failed;
}

std::u16string RemovalFailureText(std::u16string_view oldVersion, std::u16string_view removalCommand,
                                  std::optional<std::uint32_t> exitCode) {
  // Only one trailing blank is dropped.
  if (removalCommand.ends_with(u' ')) removalCommand.remove_suffix(1);
  std::u16string text(oldVersion);
  text += u" could not be removed: the removal command \"";
  text += removalCommand;
  text += u"\" ";
  if (!exitCode) return text + u"could not be started.";
  const std::string code = std::to_string(*exitCode);
  text += u"ended with ";
  text.append(code.begin(), code.end());
  return text + u".";
}

}  // namespace setup
