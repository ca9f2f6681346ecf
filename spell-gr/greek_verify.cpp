#include "spell-gr/greek_verify.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "spell-gr/greek_unknown_words.h"
#include "spell-gr/greek_word_chars.h"

namespace {

struct WordSpan {
  std::size_t offset;
  std::size_t length;
};

std::size_t SkipToWord(std::u16string_view text, std::size_t position) {
  while (position < text.size() && !IsGreekWordChar(text[position])) ++position;
  return position;
}

// The word ends at the first unit that is no word character, or at rangeEnd.
std::size_t WordLength(std::u16string_view text, std::size_t position, std::size_t rangeEnd) {
  std::size_t end = position;
  while (end < rangeEnd && IsGreekWordChar(text[end])) ++end;
  return end - position;
}

bool IsKnownWord(spellsession& session, std::u16string_view word) {
  if (word.size() == 1) return true;  // single letters are never looked up
  char16_t scratch[kWordCapacity];
  const auto length = static_cast<std::uint16_t>(word.size());
  return LookupWideWord(&session, word.data(), scratch, length, 0) == 0 ||
         LookupWideWord(&session, word.data(), scratch, length, 1) == 0;
}

std::optional<WordSpan> FindUnknownWord(spellsession& session, std::u16string_view text, std::size_t rangeEnd,
                                        std::size_t position) {
  while (position < text.size()) {
    position = SkipToWord(text, position);
    const std::size_t length = WordLength(text, position, rangeEnd);
    if (length == 0) break;
    if (!IsKnownWord(session, text.substr(position, length))) return WordSpan{position, length};
    position += length;
    if (position >= rangeEnd) break;
  }
  return std::nullopt;
}

// The text from the start on, with its zero.
std::uint32_t ProcessedLength(std::size_t textLength, std::size_t start) {
  return static_cast<std::uint32_t>(textLength - start + 1);
}

// An empty list: its closing zero twice, as far as the host's buffer reaches.
void WriteEmptySuggestionList(CheckResult& result) {
  const std::uint32_t units = std::min<std::uint32_t>(result.bufferCapacity, 2);
  std::fill_n(result.suggestions, units, char16_t{0});
  result.charsUsed = 1;
  result.itemCount = 0;
}

}  // namespace

void VerifyGreekText(spellsession& session, const GreekText& text, std::uintptr_t rangeEnd, std::uint32_t startIndex,
                     CheckResult& result) {
  const std::size_t end = static_cast<std::size_t>(std::min<std::uintptr_t>(rangeEnd, text.Length()));
  // A start beyond the text finds nothing and counts as its end.
  const std::size_t start = std::min<std::size_t>(startIndex, text.Length());
  const std::optional<WordSpan> unknown = FindUnknownWord(session, text.View(), end, start);
  result.status = unknown ? StatusUnknownWord : StatusOk;
  if (unknown) {
    result.errorOffset = static_cast<std::uint32_t>(unknown->offset);
    result.errorLength = static_cast<std::uint32_t>(unknown->length);
    LogGreekUnknownWord(session, text.View().substr(unknown->offset, unknown->length));
  }
  result.processedLength = ProcessedLength(text.Length(), start);
  WriteEmptySuggestionList(result);
}
