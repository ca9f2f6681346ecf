/*
 * Checks the two edit-letter tables of kGreekEditLetterCount units each: GreekEditLetters holds
 * four ascending ranges, and GreekEditLettersNoTonos is the same table with sixteen tonos letters
 * replaced by 0x1FFF.
 */
#include "spell-gr/greek_edit_letters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

std::uint32_t Code(char16_t unit) { return unit; }

TEST(GreekEditLetters, HoldsTheFourRangesInAscendingOrder) {
  struct Case {
    std::size_t index;
    char16_t letter;
  };
  // 0x0370 to 0x03FF fill indexes 0 to 143, 0x1D80 to 0x1DBF fill 144 to 207, 0x1F00 to 0x1FFF
  // fill 208 to 463, and 0x2019 follows at 464; for example 0x0370 + 34 = 0x0392.
  const Case cases[] = {
      {0, 0x0370},   {9, 0x0379},   {34, 0x0392},  {143, 0x03FF}, {144, 0x1D80},
      {207, 0x1DBF}, {208, 0x1F00}, {463, 0x1FFF}, {464, 0x2019},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Code(GreekEditLetters[c.index]), Code(c.letter)) << "index " << c.index;
  }
  // Strictly ascending order also rules out duplicates.
  for (std::size_t i = 1; i < kGreekEditLetterCount; ++i) {
    EXPECT_LT(GreekEditLetters[i - 1], GreekEditLetters[i]) << "index " << i;
  }
}

TEST(GreekEditLetters, HoldNoBlankHyphenOrAsciiLetter) {
  for (const GreekEditLetterTable* table : {&GreekEditLetters, &GreekEditLettersNoTonos}) {
    // A floor of 0x0370 keeps out blanks, hyphens and ASCII letters.
    for (char16_t letter : *table) EXPECT_GE(letter, 0x0370) << std::hex << Code(letter);
  }
}

TEST(GreekEditLettersNoTonos, DiffersOnlyAtTheSixteenTonosLettersWhichHoldU1FFF) {
  const std::set<std::size_t> tonosIndexes = {22, 24, 25, 26, 28, 30, 31, 32, 60, 61, 62, 63, 64, 92, 93, 94};
  std::set<std::size_t> differing;
  for (std::size_t i = 0; i < kGreekEditLetterCount; ++i) {
    if (GreekEditLettersNoTonos[i] != GreekEditLetters[i]) differing.insert(i);
  }
  EXPECT_EQ(differing, tonosIndexes);
  for (std::size_t i : tonosIndexes) EXPECT_EQ(Code(GreekEditLettersNoTonos[i]), 0x1FFFu) << "index " << i;
  EXPECT_EQ(Code(GreekEditLetters[22]), 0x0386u);
  EXPECT_EQ(Code(GreekEditLetters[94]), 0x03CEu);
  // Index 463 already holds 0x1FFF in both tables and index 21 holds 0x0385 in both, so neither
  // counts as differing.
  EXPECT_EQ(Code(GreekEditLettersNoTonos[463]), 0x1FFFu);
  EXPECT_EQ(Code(GreekEditLettersNoTonos[21]), 0x0385u);
}

}  // namespace
