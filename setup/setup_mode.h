#pragma once
// Which of its modes a setup process runs, from its command line.
#include <string_view>

namespace setup {

enum class SetupMode { Uninstall, Check, Install, TopLevel, None };

// Switches are case-sensitive substrings anywhere in the text after the
// program name. The top-level run needs the helper folders "x64" and "x86"
// in the current directory and neither bitness switch.
SetupMode ChooseSetupMode(std::u16string_view commandLine, bool helperFoldersPresent);

}  // namespace setup
