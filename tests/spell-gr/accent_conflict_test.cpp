/*
 * Checks the three vowel tables and HasAccentConflict. Each table is a u16string_view searched
 * unit by unit; the tests fix the table sizes, forbid duplicates and capitals, require every acute
 * vowel to be among the Greek vowels, and pin which rows of the extended Greek block are left out.
 */
#include "spell-gr/accent_conflict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "spell-gr/greek_case.h"

namespace {

// Widens a unit so std::hex prints it as a number rather than as a character.
std::uint32_t Code(char16_t unit) { return unit; }

// The char32_t argument is narrowed to one UTF-16 unit, so it only makes sense for code points
// below 0x10000, as all tested here are.
bool Contains(std::u16string_view set, char32_t unit) { return set.find(static_cast<char16_t>(unit)) != set.npos; }

TEST(VowelSets, HoldDistinctSmallLettersWithEveryAcuteAmongTheVowels) {
  struct Case {
    const char* name;
    std::u16string_view set;
    std::size_t size;
  };
  const Case cases[] = {{"CircumflexVowels", CircumflexVowels, 8},
                        {"AcuteVowels", AcuteVowels, 29},
                        {"GreekVowels", GreekVowels, 109}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.set.size(), c.size) << c.name;
    EXPECT_EQ(std::set<char16_t>(c.set.begin(), c.set.end()).size(), c.size) << c.name << " has duplicates";
    for (char16_t unit : c.set) EXPECT_FALSE(IsGreekCapital(unit)) << c.name << " " << std::hex << Code(unit);
  }
  for (char16_t acute : AcuteVowels) EXPECT_TRUE(Contains(GreekVowels, acute)) << std::hex << Code(acute);
}

TEST(VowelSets, LeaveOutTheLongVowelsWithoutBreathing) {
  // For each row the units row+2 to row+7 must be absent; for row 0x1FB0 that is 0x1FB2 to 0x1FB7.
  for (char32_t row : {0x1FB0, 0x1FC0, 0x1FF0}) {
    for (char32_t unit = row + 2; unit <= row + 7; ++unit) {
      EXPECT_FALSE(Contains(GreekVowels, unit)) << std::hex << static_cast<std::uint32_t>(unit);
    }
  }
  EXPECT_FALSE(Contains(GreekVowels, 0x1FB0));
  EXPECT_TRUE(Contains(GreekVowels, 0x1FD0));
  EXPECT_TRUE(Contains(GreekVowels, 0x1FE7));
}

// The cases expect a conflict only when the word's last table vowel carries oxia and a circumflex
// vowel stands anywhere in the word, before or after it; a capital with oxia, a tonos letter and a
// varia do not give one.
TEST(HasAccentConflict, HoldsWhenTheLastVowelHasOxiaAndACircumflexVowelStandsAnywhere) {
  struct Case {
    const char* what;
    std::u16string word;
    bool expected;
  };
  const Case cases[] = {
      {"circumflex before the final acute", u"\u03B4\u1FC6\u03BC\u1F71", true},
      {"circumflex after the last vowel", u"\u03C4\u1F79\u03BD\u1FB7", true},
      {"acute vowel with breathing", u"\u1FF6\u1F04", true},
      {"last vowel without oxia, earlier one with", u"\u1FC6\u1F71\u03BD\u03B1", false},
      {"last vowel with varia", u"\u1FC6\u1F70", false},
      {"no circumflex vowel", u"\u03BB\u03BF\u03B3\u1F79\u03C2", false},
      {"circumflex but no vowel of the table", u"\u1FC6\u03C1", false},
      {"circumflex iota is itself the last vowel", u"\u1F71\u1FD6", false},
      {"capital with oxia never conflicts", u"\u1FC6\u1F0C", false},
      {"tonos letter is not in the table", u"\u1FC6\u03AC", false},
      {"empty", u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasAccentConflict(c.word), c.expected) << c.what;
}

}  // namespace
