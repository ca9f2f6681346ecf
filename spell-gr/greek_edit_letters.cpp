/*
 * Expands four code-unit ranges into the 465-entry edit letter table at compile time. It then
 * derives a second table in which the monotonic tonos letters are overwritten by one placeholder
 * unit.
 */
#include "spell-gr/greek_edit_letters.h"

#include <algorithm>
#include <iterator>

#include "spell-gr/unit_ranges.h"

namespace {

constexpr UnitRange kEditLetterRanges[] = {
    {0x0370, 0x03FF},  // Greek and Coptic
    {0x1D80, 0x1DBF},  // Phonetic Extensions Supplement
    {0x1F00, 0x1FFF},  // Greek Extended
    {0x2019, 0x2019},  // the apostrophe as the lists keep it
};
// The range sizes, 144 + 64 + 256 + 1 = 465, must equal the header's count, or the build stops.
static_assert(CountUnits(kEditLetterRanges) == kGreekEditLetterCount);

constexpr char16_t kMonotonicTonosLetters[] = {
    0x0386, 0x0388, 0x0389, 0x038A, 0x038C, 0x038E, 0x038F, 0x0390,
    0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03CC, 0x03CD, 0x03CE,
};
constexpr char16_t kNeverInAWord = 0x1FFF;

constexpr bool IsMonotonicTonosLetter(char16_t letter) {
  return std::ranges::find(kMonotonicTonosLetters, letter) != std::end(kMonotonicTonosLetters);
}

// Overwriting instead of removing keeps every index at the same letter slot in both tables.
constexpr GreekEditLetterTable WithoutTonosLetters(GreekEditLetterTable letters) {
  std::ranges::replace_if(letters, IsMonotonicTonosLetter, kNeverInAWord);
  return letters;
}

}  // namespace

constexpr GreekEditLetterTable GreekEditLetters = ExpandRanges<kGreekEditLetterCount>(kEditLetterRanges);
constexpr GreekEditLetterTable GreekEditLettersNoTonos = WithoutTonosLetters(GreekEditLetters);
