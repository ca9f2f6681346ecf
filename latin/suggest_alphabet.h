#pragma once
// The letters the Latin suggestions substitute and insert, as Windows-1252
// bytes: the small letters with æ and œ, hyphen, apostrophe and blank, then
// the capitals with Æ and Œ. The blank never yields a suggestion (candidates
// holding one are dropped) but keeps its place in the enumeration.
#include <array>

inline constexpr std::array<unsigned char, 59> SuggestAlphabet = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't',
    'u', 'v', 'w', 'x', 'y', 'z', 0xE6, 0x9C, '-', '\'', ' ',
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T',
    'U', 'V', 'W', 'X', 'Y', 'Z', 0xC6, 0x8C,
};
