// SpellerCheck: the host's text in single bytes, then the command.
#include "engine/speller_exports.h"
#include "latin/entry_guard.h"
#include "latin/latin_suggest.h"
#include "latin/latin_verify.h"
#include "latin/narrow_stripped.h"

namespace {

constexpr std::uint32_t kRefusedCommands[] = {6, 7, 10};

bool IsRefused(std::uint32_t command) {
  for (std::uint32_t refused : kRefusedCommands)
    if (command == refused) return true;
  return false;
}

// One call handles at most 511 characters: a longer text is checked (or taken
// as the word) over its first 511, as if it ended there.
void NarrowFirstCharacters(const spellsession& session, const char16_t* text,
                           unsigned char (&narrowed)[kWordCapacity]) {
  char16_t head[kWordCapacity];
  std::size_t n = 0;
  for (; n < kWordCapacity - 1 && text[n] != 0; ++n) head[n] = text[n];
  head[n] = 0;
  (void)NarrowStripped(narrowed, head, session.variantAccentedVowels);
}

std::uint32_t Check(spellsession* session, std::uint32_t command, const CheckInput& input, CheckResult& result) {
  if (IsRefused(command)) return ErrorUnsupportedCommand;
  if (command != CommandVerify && command != CommandSuggest && command != CommandSuggestMore) return ErrorNone;
  if (session == nullptr) return ErrorNullSession;
  unsigned char narrowed[kWordCapacity];
  NarrowFirstCharacters(*session, input.text, narrowed);
  if (command == CommandVerify) VerifyLatinText(session, narrowed, input, result);
  else LatinSuggest(session, command, narrowed, input.length, &result);
  return ErrorNone;
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerCheck(spellsession* spellerId, std::uint32_t command,
                                                    const CheckInput* input, CheckResult* result) {
  return GuardedEntry(ErrorNoMemory, [&] {
    return Check(spellerId, command, *input, *result);
  });
}
