#pragma once
// The Latin library's narrow lookup over a session's lists, and two byte
// searches its word rules use.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/session.h"

// pass 0 looks the word up as written; pass 1 with its first letter lowered.
enum LookupPass : int { PassAsWritten = 0, PassFirstLowered = 1 };

enum LookupResult : int { WordKnown = 0, WordUnknown = 1 };

// Whether some active list of the session knows the first `length` bytes of
// `word` in their lookup form (NormaliseLatinWord). Closed lists are skipped,
// secondary lexicons unless OptionSecondaryLexicons is set, and lists marked
// for the capital pass on pass 0. The first list that knows it ends the walk.
LookupResult LookupLatinWord(spellsession* session, const unsigned char* word, std::uint16_t length,
                             LookupPass pass);

// The first of the first `count` bytes (stopping early at a zero) that occurs
// in the zero-ended `set`, as its byte value; 0 when there is none.
unsigned char FindCharOfSet(const unsigned char* bytes, std::size_t count, const char* set);

// The position of the first of the first `count` bytes that equals `value`;
// nullopt when none does or no bytes are given. Zero bytes do not stop it:
// callers pass a count within the word.
std::optional<std::size_t> FindCharInPrefix(const unsigned char* bytes, unsigned char value, std::size_t count);
