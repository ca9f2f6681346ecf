#pragma once
// The lines of a profile-file section as setup reads them whole: the block the
// section call fills, split into (key, value) pairs at each line's first "=".
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

struct IniEntry {
  std::u16string key;
  std::u16string value;
  bool operator==(const IniEntry&) const = default;
};

// In line order; duplicate keys are all kept.
using IniEntryList = std::vector<IniEntry>;

// Keyed by the exact key text; a lookup of an absent key yields "".
using IniTextMap = std::map<std::u16string, std::u16string>;

// The section call reads into this many units; a result of kSectionTooLong or
// more means the section did not fit and is ignored whole.
constexpr std::size_t kSectionCapacity = 10000;
constexpr std::size_t kSectionTooLong = 9998;

// Appends the pairs of `block`, the zero-separated lines of `returnedLength`
// units the section call returned. A result of 0 or kSectionTooLong or more
// appends nothing; a line without "=" is skipped.
void AppendSectionEntries(std::u16string_view block, std::size_t returnedLength, IniEntryList& entries);

// Inserts the pairs in list order; of duplicate keys the first wins.
void InsertFirstOfEachKey(const IniEntryList& entries, IniTextMap& map);


}  // namespace setup
