#pragma once
// Where a word may be broken: only between two identical units, never after
// the first unit, with at least two units after the pair, and never in a word
// that begins with a Greek capital.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/speller_api.h"

// Units of a word the hyphenator looks at; the rest of a longer word is ignored.
constexpr std::size_t kHyphenatedUnits = kWordCapacity - 1;

// Copies the zero-ended word, at most kHyphenatedUnits units of it, into
// `copy`, zero-filled, and returns the copied length. Reads nothing past the
// zero unit or past kHyphenatedUnits units; a null word is empty.
std::size_t CopyHyphenatedPart(const char16_t* word, std::span<char16_t, kWordCapacity> copy) noexcept;

// Whether the word gets any break at all: five units or more, no capital first.
bool IsBreakable(std::u16string_view word) noexcept;

// Whether a break goes after unit `i` of the word.
bool IsBreakAfter(std::u16string_view word, std::size_t i) noexcept;

// Sets marks[i] to kBreakMark for each break after unit i that `marks` holds;
// writes no other element.
void MarkBreaks(std::u16string_view word, std::span<std::uint32_t> marks) noexcept;
