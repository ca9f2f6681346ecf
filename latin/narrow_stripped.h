#pragma once
// The host's UTF-16 text in the Latin library's single-byte form, with the
// vowel marks the user chose to ignore removed first.
#include <cstdint>

#include "engine/speller_api.h"

// Strips the marks that `variantAccentedVowels` selects (1 macron; 2 macron
// and breve; 3 circumflex; 4 acute; 255 all four; any other value none), then
// narrows one byte per UTF-16 unit as NarrowToAnsi does, so that byte
// positions are the text's character positions.
// A text of more than 511 units is refused: the result is false and the
// destination holds an empty text (it is never cut into a shorter text).
[[nodiscard]] bool NarrowStripped(unsigned char (&destination)[kWordCapacity], const char16_t* text,
                                  std::int32_t variantAccentedVowels);
