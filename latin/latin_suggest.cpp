/*
 * Runs one suggestion call. The shared enumeration state is started or continued for the command,
 * the host's text becomes a prepared word, and LatinSuggestRules tests candidates into a buffer
 * over the host's result.
 */
#include "latin/latin_suggest.h"

#include "engine/suggest_enumeration.h"
#include "engine/suggestion_buffer.h"
#include "latin/latin_suggest_rules.h"

SuggestState latinSuggestState;

void LatinSuggest(spellsession* session, std::uint32_t command, const unsigned char* narrowedText,
                  std::uintptr_t length, CheckResult* result) {
  BeginSuggestCommand(latinSuggestState, command);
  SuggestionBuffer buffer(*result);
  // With no session no option bit is set, so an all-capital word is lowered.
  const std::uint32_t optionBits = session != nullptr ? session->optionBits : 0;
  const PreparedWord word = PrepareWord(narrowedText, length, optionBits);
  LatinSuggestRules rules(session, word, buffer);
  RunSuggestCall(latinSuggestState, word.Units(), rules, buffer);
}
