/*
 * Tests IsGreekWordChar at the edges of each range it accepts and on a set of ASCII and nearby
 * units. It also checks that every entry of WordSeparators is refused, including those that fall
 * inside the accepted ranges.
 */
#include "spell-gr/greek_word_chars.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(IsGreekWordChar, TakesTheGreekRangesTheSoftHyphenAndTheApostrophe) {
  struct Case {
    char16_t unit;
    bool expected;
  };
  // The accepted ranges are 0x0370–0x03FF, 0x1D00–0x1DBF and 0x1F00–0x1FFF, plus 0x00AD and
  // 0x2019. Their outer neighbours, 0x2018 and the ASCII apostrophe are all refused.
  const Case cases[] = {
      {0x03B1, true},  {0x0370, true},  {0x03FF, true},  {0x1D00, true},  {0x1D7F, true},
      {0x1D80, true},  {0x1DBF, true},  {0x1F00, true},  {0x1F79, true},  {0x1FFF, true},
      {0x00AD, true},  {0x2019, true},  {0x036F, false}, {0x0400, false}, {0x1CFF, false},
      {0x1DC0, false}, {0x1EFF, false}, {0x2000, false}, {0x2018, false}, {u'-', false},
      {u'7', false},   {u'a', false},   {u'Z', false},   {u'\'', false},  {0x00E9, false},
      {0x0000, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsGreekWordChar(c.unit), c.expected) << std::hex << static_cast<std::uint32_t>(c.unit);
  }
}

TEST(IsGreekWordChar, RefusesEveryWordSeparatorEvenInsideTheGreekRanges) {
  // There must be exactly 11 separators. The seven units listed below must be among them, and all
  // except 0x00B7 lie inside an accepted range.
  EXPECT_EQ(WordSeparators.size(), 11u);
  for (char16_t separator : WordSeparators) {
    EXPECT_FALSE(IsGreekWordChar(separator)) << std::hex << static_cast<std::uint32_t>(separator);
  }
  // The Greek punctuation and spacing accents among them.
  for (char16_t unit : {0x0375, 0x037A, 0x037E, 0x0384, 0x0385, 0x0387, 0x00B7}) {
    EXPECT_NE(WordSeparators.find(unit), std::u16string_view::npos) << std::hex << static_cast<std::uint32_t>(unit);
  }
}

}  // namespace
