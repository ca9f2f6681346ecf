#pragma once
// Roman numerals in capitals, which the Latin check accepts without a lookup.
#include <cstddef>
#include <cstdint>

// The value of a Roman letter: I V X L C D M (1 to 1000) and the letters above
// M that WriteRoman uses, P Q R S T U B W N Y Z (5,000 to 500,000,000); 0 for
// any other byte.
std::int32_t RomanValue(unsigned char letter);

// The value of the zero-ended word as a Roman numeral of the letters
// I V X L C D M, or 0 when it is not one. Ill-formed runs are refused (IIIII,
// VV, IIX, IVI, IL, VX, IXX), but the rules are local to each position, so
// some unusual forms pass with the value their pairs add up to (LXC is 140);
// IIII alone is 4.
std::uint32_t ParseRoman(const unsigned char* word);

// Whether the `length` bytes at `word` (up to a zero) form a Roman numeral
// that ParseRoman accepts. A length outside 0 to 511 is never a numeral.
bool IsRomanNumeral(const unsigned char* word, std::int32_t length);

constexpr std::size_t kRomanTextCapacity = 81;

// Writes `number` (1 to 999,999,999) in Roman letters, with the letters above M
// for the higher places. Any other number prints "roman broke" on standard
// output and leaves an empty text.
void WriteRoman(std::int32_t number, unsigned char (&text)[kRomanTextCapacity]);

// Cuts the text at its first CR or LF.
void TrimLineEnd(unsigned char* text);
