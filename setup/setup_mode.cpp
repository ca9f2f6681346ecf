/*
 * Picks the mode from plain substring tests, checked in a fixed priority.
 */
#include "setup/setup_mode.h"

namespace setup {

SetupMode ChooseSetupMode(std::u16string_view commandLine, bool helperFoldersPresent) {
  const auto has = [commandLine](std::u16string_view word) {
    return commandLine.find(word) != std::u16string_view::npos;
  };
  // The order of the tests sets priority: "/Install /Uninstall" gives Uninstall.
  if (has(u"/Uninstall")) return SetupMode::Uninstall;
  if (has(u"/Check")) return SetupMode::Check;
  if (has(u"/Install")) return SetupMode::Install;
  if (helperFoldersPresent && !has(u"/x86") && !has(u"/x64")) return SetupMode::TopLevel;
  return SetupMode::None;
}

}  // namespace setup
