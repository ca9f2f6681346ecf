/*
 * Builds the Greek vowel sets at compile time and tests a word for an acute on its last vowel
 * alongside any circumflex vowel. GreekVowels is expanded from code-unit ranges into a fixed
 * array. Static checks confirm its size and that every acute vowel is a member, so the last-vowel
 * search can find every acute letter. HasAccentConflict scans from the end of the word for the
 * last vowel, then scans the whole word for a circumflex.
 */
#include "spell-gr/accent_conflict.h"

#include <algorithm>

#include "spell-gr/unit_ranges.h"

namespace {

constexpr UnitRange kGreekVowelRanges[] = {
    {0x03B1, 0x03B1}, {0x1F00, 0x1F07}, {0x1F70, 0x1F71}, {0x1F80, 0x1F87},  // alpha
    {0x03B5, 0x03B5}, {0x1F10, 0x1F15}, {0x1F72, 0x1F73},                    // epsilon
    {0x03B7, 0x03B7}, {0x1F20, 0x1F27}, {0x1F90, 0x1F97}, {0x1F74, 0x1F75},  // eta
    {0x03B9, 0x03B9}, {0x1F30, 0x1F37}, {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FD7},
    {0x1F76, 0x1F77},  // iota
    {0x03BF, 0x03BF}, {0x1F40, 0x1F45}, {0x1F78, 0x1F79},  // omicron
    {0x03C5, 0x03C5}, {0x1F50, 0x1F57}, {0x1FE0, 0x1FE3}, {0x1FE6, 0x1FE7},
    {0x1F7A, 0x1F7B},  // upsilon
    {0x03C9, 0x03C9}, {0x1F60, 0x1F67}, {0x1FA0, 0x1FA7}, {0x1F7C, 0x1F7D},  // omega
};
constexpr std::size_t kGreekVowelCount = CountUnits(kGreekVowelRanges);
// The ranges add up to 109 units (alpha 19, epsilon 9, eta 19, iota 17, omicron 9, upsilon 17,
// omega 19). Changing a range without updating this count stops the build.
static_assert(kGreekVowelCount == 109);

constexpr auto kGreekVowels = ExpandRanges<kGreekVowelCount>(kGreekVowelRanges);

// A linear search, which is enough for sets of at most 109 units.
constexpr bool IsIn(std::u16string_view set, char16_t unit) { return set.find(unit) != std::u16string_view::npos; }

}  // namespace

constexpr std::u16string_view CircumflexVowels = u"\u1FB6\u1FE6\u1FD6\u1FC6\u1FF6\u1FB7\u1FC7\u1FF7";

constexpr std::u16string_view AcuteVowels =
    u"\u1F04\u1F05\u1F71\u1F84\u1F85"  // alpha
    u"\u1F14\u1F15\u1F73"              // epsilon
    u"\u1F24\u1F25\u1F94\u1F95\u1F75"  // eta
    u"\u1F34\u1F35\u1FD3\u1F77"        // iota
    u"\u1F44\u1F45\u1F79"              // omicron
    u"\u1F54\u1F55\u1FE3\u1F7B"        // upsilon
    u"\u1F64\u1F65\u1FA4\u1FA5\u1F7D";  // omega

// A view over the constexpr array, which lasts for the whole program.
constexpr std::u16string_view GreekVowels{kGreekVowels.data(), kGreekVowels.size()};

static_assert(CircumflexVowels.size() == 8 && AcuteVowels.size() == 29);
static_assert(std::ranges::all_of(AcuteVowels, [](char16_t vowel) { return IsIn(GreekVowels, vowel); }));

bool HasAccentConflict(std::u16string_view word) {
  const auto lastVowel =
      std::find_if(word.rbegin(), word.rend(), [](char16_t unit) { return IsIn(GreekVowels, unit); });
  // Of the circumflex vowels, only ῖ and ῦ fall inside the GreekVowels ranges. ᾶ, ῆ, ῶ and their
  // ypogegrammeni forms are passed over when the last vowel is sought. A word whose last ranged
  // vowel is acute still conflicts if such a letter follows it.
  if (lastVowel == word.rend() || !IsIn(AcuteVowels, *lastVowel)) return false;
  return std::ranges::any_of(word, [](char16_t unit) { return IsIn(CircumflexVowels, unit); });
}
