#pragma once
// The form in which the Latin library looks a word of the text up.
#include <cstdint>
#include <optional>

#include "engine/normalise.h"
#include "engine/speller_api.h"
#include "latin/latin_case.h"

// Writes the word at `source` into `destination` in its lookup form: soft
// hyphens dropped, apostrophe forms as 0x27, A-Z lowered (V to v), Œ and Æ as
// œ and æ. The first byte is special:
//  - with KeepFirstLetter it is copied unchanged, whatever it is;
//  - with LowerFirstLetter Œ, Æ and A-Z are lowered (V to u when `capitalV`
//    is CapitalVToU), an accented capital 0xC0-0xDD stays, and any other byte
//    is treated like the later ones (a leading soft hyphen is dropped).
// `length` is the number of source bytes forming the word on entry (a word
// inside a longer text is cut there; reading stops earlier at a zero byte).
// Returns the number of bytes written before the zero, and `length` becomes
// that number too: the entry length less the soft hyphens dropped. A length
// of 0 or an empty source gives an empty word. A word that would exceed 511
// bytes once normalised is refused: nullopt, an empty destination, length 0.
[[nodiscard]] std::optional<std::uint16_t> NormaliseLatinWord(
    unsigned char (&destination)[kWordCapacity], const unsigned char* source, LowerFirst lowerFirst,
    CapitalV capitalV, std::uint16_t& length);
