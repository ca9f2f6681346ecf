#pragma once
// The letters that the suggestion edits put into a word, tried in index
// order: every code unit of Greek and Coptic (indexes 0-143), of the Phonetic
// Extensions Supplement (144-207) and of Greek Extended (208-463), then the
// apostrophe U+2019 (464). No blank, hyphen or ASCII letter is among them.
#include <array>
#include <cstddef>

inline constexpr std::size_t kGreekEditLetterCount = 465;
using GreekEditLetterTable = std::array<char16_t, kGreekEditLetterCount>;

// The letters of EditSubstitute and EditInsert.
extern const GreekEditLetterTable GreekEditLetters;

// The letters of EditSubstituteVariant: the same table, except that the 16
// monotonic letters with tonos (U+0386 ... U+03CE) are U+1FFF. That code
// point is unassigned and no lexicon word holds it, so those slots never give
// a suggestion; the oxia letters of Greek Extended are tried instead.
extern const GreekEditLetterTable GreekEditLettersNoTonos;
