#include "latin/latin_verify.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "latin/latin_word_bytes.h"
#include "latin/latin_word_judge.h"
#include "latin/unknown_words_log.h"

namespace {

struct UnknownWord {
  std::size_t offset;
  std::uint16_t length;
};

std::size_t SkipNonWordBytes(const unsigned char* text, std::size_t position, std::size_t textLength) {
  while (position < textLength && !IsWordByte(text[position])) ++position;
  return position;
}

// A word running past the range end is cut there.
std::uint16_t WordLength(const unsigned char* text, std::size_t position, std::size_t rangeEnd) {
  std::size_t end = position;
  while (end < rangeEnd && IsWordByte(text[end])) ++end;
  return static_cast<std::uint16_t>(end - position);
}

void WriteEmptySuggestionList(CheckResult& result) {
  if (result.bufferCapacity >= 1) result.suggestions[0] = 0;
  if (result.bufferCapacity >= 2) result.suggestions[1] = 0;
  result.charsUsed = 1;
  result.itemCount = 0;
}

}  // namespace

void VerifyLatinText(spellsession* session, const unsigned char (&narrowed)[kWordCapacity], const CheckInput& input,
                     CheckResult& result) {
  const auto textLength =
      static_cast<std::size_t>(std::find(narrowed, narrowed + kWordCapacity - 1, 0) - narrowed);
  // Offsets always refer to the text as the host wrote it; the judge may
  // rewrite a word of the working copy.
  unsigned char working[kWordCapacity];
  std::memcpy(working, narrowed, textLength + 1);

  const std::size_t rangeEnd = std::min<std::size_t>(static_cast<std::uint32_t>(input.length), textLength);
  // A start beyond the text finds nothing and counts as its end.
  const std::size_t start = std::min<std::size_t>(input.startIndex, textLength);

  std::optional<UnknownWord> unknown;
  for (std::size_t position = start;;) {
    position = SkipNonWordBytes(working, position, textLength);
    const std::uint16_t length = WordLength(working, position, rangeEnd);
    if (length == 0) break;
    const JudgedWord judged = JudgeLatinWord(session, working + position, narrowed + position, length);
    if (judged.verdict == WordVerdict::Unknown) {
      unknown = UnknownWord{position, length};
      LogUnknownLatinWord(*session, working + position, judged.stemLength);
      break;
    }
    position += length;
  }

  result.status = unknown ? StatusUnknownWord : StatusOk;
  if (unknown) {
    result.errorOffset = static_cast<std::uint32_t>(unknown->offset);
    result.errorLength = unknown->length;
  }
  result.processedLength = static_cast<std::uint32_t>(textLength - start + 1);
  WriteEmptySuggestionList(result);
}
