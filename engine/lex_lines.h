#pragma once
// Small routines over the lines of a main lexicon's text. A line is given as
// the bytes from its start to the end of the text, so no routine reads past the
// text, whether or not the line ends with CR LF.
#include <cstddef>
#include <cstdint>
#include <span>

using LineBytes = std::span<const unsigned char>;
using LineUnits = std::span<const char16_t>;

// Compares the first n bytes of the zero-terminated word with the line, as
// unsigned bytes, stopping at the word's zero. When they differ: negative if the
// word sorts first, positive if the line does. When they are equal: 0 if the
// line's entry ends there (CR, blank or the end of the text), else -1 (the
// entry is longer, so the word sorts first). The end of the text compares as a
// zero byte.
int ComparePrefix(const unsigned char* word, LineBytes line, std::uint16_t n);

// ComparePrefix over UTF-16 code units.
int ComparePrefixWide(const char16_t* word, LineUnits line, std::uint16_t n);

// ComparePrefix with A-Z and a-z compared without regard to case.
int ComparePrefixNoCase(const unsigned char* word, LineBytes line, std::uint16_t n);

// Bytes up to and including the line's LF; the whole rest of the text when no
// LF follows.
std::size_t LengthToLineFeed(LineBytes line);

// Bytes before the line's first blank or CR (the entry).
std::size_t LengthToBlank(LineBytes line);

// Bytes up to and including the line's first CR; the whole rest of the text
// when no CR follows.
std::size_t LengthToCarriageReturn(LineBytes line);

// Kept with the line routines; nothing calls them.
std::uint32_t ReturnZero();
void DoNothing();
