#pragma once
// Suggestions for an unknown word, asked for a bufferful at a time.
#include <cstdint>
#include <string_view>

#include "speller_library.h"

// Prints the suggestions for `word`, using a suggestion buffer of
// `bufferCapacity` units per call.
void PrintSuggestions(const SpellerLibrary& library, spellsession* session, std::u16string_view word,
                      std::uint32_t bufferCapacity);
