#include "latin/latin_verify.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/lexdictionary.h"
#include "latin/latin_word_bytes.h"
#include "latin/latin_word_judge.h"
#include "latin/normalise_latin_word.h"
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

// The main lexicons among the lists a lookup may ask.
std::size_t MainLexicons(const spellsession& session, const lexdictionary* (&lexicons)[kMaxDictionaries]) {
  std::size_t count = 0;
  for (std::uint16_t i = 0; i < session.dictionaryCount; ++i) {
    const dictionary* list = session.dictionaries[i];
    if (list->typeWord == TypeClosed) continue;
    if (const auto* lexicon = dynamic_cast<const lexdictionary*>(list)) lexicons[count++] = lexicon;
  }
  return count;
}

// Each word of the range is looked up in turn, and on a large lexicon each
// lookup waits for memory. Telling the lexicons of every word's first lookups
// (as written, and with a capital initial lowered) before judging lets those
// waits overlap.
void HintLookups(const spellsession& session, const unsigned char* text, std::size_t start, std::size_t rangeEnd,
                 std::size_t textLength) {
  const lexdictionary* lexicons[kMaxDictionaries];
  const std::size_t count = MainLexicons(session, lexicons);
  if (count == 0) return;
  const CapitalV capitalV = session.variantUppercaseV == 1 ? CapitalVToU : CapitalVToV;
  for (const auto hint : {lexdictionary::FindHint::TableSlot, lexdictionary::FindHint::Entry}) {
    for (std::size_t position = SkipNonWordBytes(text, start, textLength);;) {
      const std::uint16_t length = WordLength(text, position, rangeEnd);
      if (length == 0) break;
      for (const LowerFirst pass : {KeepFirstLetter, LowerFirstLetter}) {
        if (pass == LowerFirstLetter && !IsCapitalInitial(text[position])) break;
        unsigned char form[kWordCapacity];
        std::uint16_t formLength = length;
        if (!NormaliseLatinWord(form, text + position, pass, capitalV, formLength)) continue;
        for (std::size_t i = 0; i < count; ++i) lexicons[i]->HintFind(form, formLength, hint);
      }
      position = SkipNonWordBytes(text, position + length, textLength);
    }
  }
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

  HintLookups(*session, working, start, rangeEnd, textLength);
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
