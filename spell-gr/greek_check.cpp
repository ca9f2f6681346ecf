// SpellerCheck of the Greek library: verification and suggestions.
#include <algorithm>

#include "engine/speller_exports.h"
#include "spell-gr/greek_suggest.h"
#include "spell-gr/greek_text.h"
#include "spell-gr/greek_verify.h"

namespace {

bool IsRefusedCommand(std::uint32_t command) { return command == 6 || command == 7 || command == 10; }

bool IsServedCommand(std::uint32_t command) {
  return command == CommandVerify || command == CommandSuggest || command == CommandSuggestMore;
}

std::uint32_t CheckGreek(spellsession* session, std::uint32_t command, const CheckInput& input, CheckResult& result) {
  if (IsRefusedCommand(command)) return ErrorUnsupportedCommand;
  if (!IsServedCommand(command)) return ErrorNone;
  if (!session) return ErrorNullSession;
  const GreekText text(input.text);
  if (command == CommandVerify) {
    VerifyGreekText(*session, text, input.length, input.startIndex, result);
  } else {
    // A length past the end of the text takes the whole text as the word.
    const std::size_t length = static_cast<std::size_t>(std::min<std::uintptr_t>(input.length, text.Length()));
    SuggestGreekWord(*session, command, text.View().substr(0, length), result);
  }
  return ErrorNone;
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerCheck(spellsession* spellerId, std::uint32_t command,
                                                   const CheckInput* input, CheckResult* result) {
  try {
    return CheckGreek(spellerId, command, *input, *result);
  } catch (...) {
    return ErrorNoMemory;  // a word list could not make room for a lookup
  }
}
