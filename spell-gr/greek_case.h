#pragma once
// Letter case of Greek words as the checker applies it to lookups and
// suggestions. Only these letters change case: Α..Ϋ and α..ϋ, the Greek
// Extended letters with breathing (with or without ypogegrammeni), Ῥ and ῥ,
// and A..Z and a..z. Letters with tonos, vrachy or macron keep their case, and
// the row U+1F70..U+1F7F holds small letters only.
#include <cstdint>
#include <span>

// IsGreekCapital(unit), the capital-initial test, is the one the engine and
// the hyphenator share.
#include "engine/greek_capital.h"

// Lowers the word in place, up to its first zero or the end of the span:
// every IsGreekCapital letter and A..Z. There is no final-sigma rule (Σ
// becomes σ everywhere).
void GreekLowerWord(std::span<char16_t> word);

// The capital of a small letter that has one among the letters above (ς
// gives Σ); every other unit comes back unchanged.
char16_t GreekUpperLetter(char16_t unit);

// The whole-word forms that EditSubstituteVariant tries at the first letter.
enum GreekCaseVariantNumber : std::uint16_t {
  CaseVariantLower = 0,        // every letter small
  CaseVariantCapitalised = 1,  // every letter small but the first
};

// Applies variant `number` to the word in place (bounded as GreekLowerWord).
// Returns false, leaving the word unchanged, for any number but the two above.
bool GreekCaseVariant(std::uint16_t number, std::span<char16_t> word);
