#pragma once
// Suggestions for an unknown word, asked for a bufferful at a time.
#include <cstdint>
#include <string_view>

#include "speller_library.h"

// Whether the host takes only the first bufferful (CommandSuggest) or goes on
// with CommandSuggestMore until the speller reports the enumeration done.
enum class SuggestRounds { FirstBufferful, UntilDone };

struct SuggestRequest {
  std::uint32_t bufferCapacity = 256;  // units of the suggestion buffer per call
  std::uint32_t itemCapacity = 16;     // items per call
  SuggestRounds rounds = SuggestRounds::FirstBufferful;
};

// Prints the suggestions for `word`, one line per call with its status.
void PrintSuggestions(const SpellerLibrary& library, spellsession* session, std::u16string_view word,
                      const SuggestRequest& request);
