/*
 * Walks a zero-separated list of UTF-16 entries and reports whether any of them, narrowed to bytes
 * by NarrowStripped, equals the given suggestion. NarrowsTo copies each entry into a zero-ended
 * buffer before narrowing it. The outer loop stops at the end of the view or at a zero where an
 * entry would begin.
 */
#include "latin/suggestion_listed.h"

#include <algorithm>

#include "engine/speller_api.h"
#include "latin/narrow_stripped.h"

namespace {

bool NarrowsTo(std::u16string_view entry, std::span<const unsigned char> suggestion,
               std::int32_t variantAccentedVowels) {
  // Narrowing keeps one byte per unit, so only an entry of the same length can match.
  if (entry.size() != suggestion.size()) return false;
  char16_t text[kWordCapacity];
  // An entry of kWordCapacity units or more is refused here, before the copy, because the copy
  // also needs room for its zero.
  if (entry.size() >= kWordCapacity) return false;
  std::copy(entry.begin(), entry.end(), text);
  text[entry.size()] = 0;
  unsigned char narrowed[kWordCapacity];
  return NarrowStripped(narrowed, text, variantAccentedVowels) &&
         std::equal(suggestion.begin(), suggestion.end(), narrowed);
}

}  // namespace

bool IsStrippedSuggestionListed(std::u16string_view entries, std::span<const unsigned char> suggestion,
                                std::int32_t variantAccentedVowels) {
  std::size_t start = 0;
  while (start < entries.size() && entries[start] != 0) {
    // find returns npos for a last entry without its zero; min turns that into the view's end, so
    // that entry is still tried and start then passes the size.
    const std::size_t end = std::min(entries.find(u'\0', start), entries.size());
    if (NarrowsTo(entries.substr(start, end - start), suggestion, variantAccentedVowels)) return true;
    start = end + 1;
  }
  return false;
}
