/*
 * Parses the block of NUL-separated key=value lines returned by a profile section read into an
 * entry list, and fills a map from the list keeping the first value of each key.
 */
#include "setup/ini_section.h"

namespace setup {

void AppendSectionEntries(std::u16string_view block, std::size_t returnedLength, IniEntryList& entries) {
  // A returned length of zero, or of kSectionTooLong or more, adds nothing.
  if (returnedLength == 0 || returnedLength >= kSectionTooLong) return;
  block = block.substr(0, returnedLength);
  while (!block.empty()) {
    const std::size_t end = block.find(u'\0');
    const std::u16string_view line = block.substr(0, end);
    if (line.empty()) return;  // the empty line ends the block
    const std::size_t equals = line.find(u'=');
    // Lines without "=" are skipped; the value keeps any further "=", so "a=b=c" gives key "a" and
    // value "b=c".
    if (equals != std::u16string_view::npos) {
      entries.push_back({std::u16string(line.substr(0, equals)), std::u16string(line.substr(equals + 1))});
    }
    if (end == std::u16string_view::npos) return;
    block.remove_prefix(end + 1);
  }
}

void InsertFirstOfEachKey(const IniEntryList& entries, IniTextMap& map) {
  // try_emplace leaves a key already present untouched, so the first duplicate wins, even over
  // keys the map held before.
  for (const IniEntry& entry : entries) map.try_emplace(entry.key, entry.value);
}

}  // namespace setup
