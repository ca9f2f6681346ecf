/*
 * Finds hyphenation points in a fixed-size copy of a word. CopyHyphenatedPart fills the copy, and
 * MarkBreaks asks IsBreakAfter at each position, which applies the length and capital rules
 * through IsBreakable.
 */
#include "hyphenator/break_points.h"

#include <algorithm>

#include "engine/greek_capital.h"
#include "hyphenator/hyphenator_api.h"

namespace {

// Two units of the pair and two more after it.
constexpr std::size_t kShortestBreakable = 5;
constexpr std::size_t kUnitsAfterPair = 2;

}  // namespace

std::size_t CopyHyphenatedPart(const char16_t* word, std::span<char16_t, kWordCapacity> copy) noexcept {
  // Zero-filling first leaves the copy zero-ended even at full length, since kHyphenatedUnits is
  // one less than the span.
  std::fill(copy.begin(), copy.end(), u'\0');
  std::size_t length = 0;
  if (word == nullptr) return 0;
  while (length < kHyphenatedUnits && word[length] != u'\0') {
    copy[length] = word[length];
    ++length;
  }
  return length;
}

bool IsBreakable(std::u16string_view word) noexcept {
  return word.size() >= kShortestBreakable && !IsGreekCapital(word.front());
}

bool IsBreakAfter(std::u16string_view word, std::size_t i) noexcept {
  if (!IsBreakable(word) || i == 0) return false;
  // For example, in a six-unit word a pair at 2 and 3 passes (2 + 1 + 2 = 5 < 6), but a pair at 3
  // and 4 fails, leaving one unit after it.
  if (i + 1 + kUnitsAfterPair >= word.size()) return false;
  return word[i] == word[i + 1];
}

void MarkBreaks(std::u16string_view word, std::span<std::uint32_t> marks) noexcept {
  const std::size_t end = std::min(word.size(), marks.size());
  for (std::size_t i = 1; i < end; ++i) {
    if (IsBreakAfter(word, i)) marks[i] = kBreakMark;
  }
}
