#pragma once
// Which UTF-16 units make up a Greek word.
#include <string_view>

// Units that end a word although most of them lie in the Greek ranges:
// punctuation, the Greek question mark and ano teleia, the spacing
// ypogegrammeni and accents, the lower numeral sign.
inline constexpr std::u16string_view WordSeparators =
    u" .,;\u00B7\u0375\u037A\u037E\u0384\u0385\u0387";

// A unit of a Greek word: any unit of U+0370..U+03FF, U+1D00..U+1DBF or
// U+1F00..U+1FFF that is no separator, the soft hyphen U+00AD, and U+2019,
// the form in which apostrophes are kept. Everything else (zero, digits,
// Latin letters, the hyphen-minus, other scripts) ends a word and is skipped
// between words.
bool IsGreekWordChar(char16_t unit);
