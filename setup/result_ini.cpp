/*
 * Wraps the profile calls on the result file. Each access first checks that a path is set, each
 * write quotes its value, and the versions section is read whole and then unquoted.
 */
#include "setup/result_ini.h"

#include <windows.h>

#include "program_services/unicode_ini.h"
#include "setup/quoted_text.h"
#include "setup/setup_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

constexpr DWORD kResultTextCapacity = 512;

bool HaveResultIni() { return g_resultIniPath[0] != 0; }

}  // namespace

void StartResultIniAfresh() {
  if (HaveResultIni()) CreateUnicodeIniFile(g_resultIniPath);
}

std::u16string ReadResultText(const std::u16string& section, const char16_t* key, const char16_t* fallback) {
  if (!HaveResultIni()) return fallback;
  // A value longer than 511 units comes back truncated, because the profile call keeps one unit
  // for the terminator.
  WCHAR text[kResultTextCapacity] = {};
  const DWORD length = GetPrivateProfileStringW(setup::Wide(section), platform::AsWide(key), platform::AsWide(fallback),
                                                text, kResultTextCapacity, g_resultIniPath);
  return std::u16string(setup::Text16(text, length));
}

void WriteResultText(const std::u16string& section, const std::u16string& key, const std::u16string& value) {
  if (!HaveResultIni()) return;
  // A file the profile call creates itself would be single-byte.
  if (GetFileAttributesW(g_resultIniPath) == INVALID_FILE_ATTRIBUTES) CreateUnicodeIniFile(g_resultIniPath);
  const std::u16string quoted = setup::Quoted(value);
  (void)WritePrivateProfileStringW(setup::Wide(section), setup::Wide(key), setup::Wide(quoted), g_resultIniPath);
}

setup::IniEntryList ReadVersionEntries() {
  setup::IniEntryList entries;
  ReadIniSection(g_resultIniPath, setup::Wide(setup::VersionsSection(setup::Text16(g_filename))), entries);
  // Values written by WriteResultText carry one added pair of quotes; a value with an unmatched
  // quote, such as "\"abc", stays as read.
  for (setup::IniEntry& entry : entries) entry.value = setup::WithoutEnclosingQuotes(entry.value);
  return entries;
}
