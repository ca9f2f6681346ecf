/*
 * Walks the entries one by one. The std::min keeps remove_prefix in bounds when the last entry has
 * no closing zero.
 */
#include "spell-gr/suggestion_list.h"

#include <algorithm>

bool IsSuggestionListed(std::u16string_view candidate, std::u16string_view listed) {
  while (!listed.empty()) {
    const std::u16string_view entry = listed.substr(0, listed.find(u'\0'));
    if (entry.empty()) return false;
    if (entry == candidate) return true;
    listed.remove_prefix(std::min(entry.size() + 1, listed.size()));
  }
  return false;
}
