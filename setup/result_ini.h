#pragma once
// The result file through which setup's processes exchange their findings,
// written by the profile calls. It is kept in UTF-16LE, so that names and
// commands read from the registry survive whatever their characters. Without a
// path (no user folder) a read gives its fallback and a write does nothing.
#include <string>

#include "setup/ini_section.h"

// Re-creates the file empty, in UTF-16LE, for a run that starts afresh.
void StartResultIniAfresh();

// At most 511 units.
std::u16string ReadResultText(const std::u16string& section, const char16_t* key, const char16_t* fallback);

// Creates the file in UTF-16LE first when it is missing. The value is stored
// inside one extra pair of quotation marks, so that ReadResultText gives it
// back exactly as written.
void WriteResultText(const std::u16string& section, const std::u16string& key, const std::u16string& value);

// The versions section (named after Filename), in line order, each value
// without the pair of quotation marks that WriteResultText added.
setup::IniEntryList ReadVersionEntries();
