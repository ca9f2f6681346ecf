#pragma once
// Corrections for a Latin word: the suggestion commands of SpellerCheck.
#include <cstdint>

#include "engine/session.h"
#include "engine/speller_api.h"
#include "engine/suggest_enumeration.h"

// Where the enumeration stands: one for the library and the whole process,
// shared by every session.
extern SuggestState latinSuggestState;

// Runs CommandSuggest (a fresh enumeration) or CommandSuggestMore (it goes on
// where the last suggestion call of this library stopped, whatever session or
// word that was) and fills the result's suggestion fields.
//
// `narrowedText` is the host's text as NarrowStripped left it: zero-ended
// within kWordCapacity bytes. `length` is CheckInput's length as the host
// passed it; the word is the first `length` bytes of the text. A length beyond
// the text's end (also one above 511) takes the whole text as the word.
void LatinSuggest(spellsession* session, std::uint32_t command, const unsigned char* narrowedText,
                  std::uintptr_t length, CheckResult* result);
