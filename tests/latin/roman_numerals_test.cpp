/*
 * Checks the Roman-numeral helpers. RomanValue maps a byte to its letter value, and ParseRoman
 * reads a zero-ended capital numeral, giving 0 when it refuses one. IsRomanNumeral judges a given
 * length of a word inside a longer text, WriteRoman writes a number into a kRomanTextCapacity
 * buffer, and TrimLineEnd cuts a text at its first line break. Parse and Written wrap the calls,
 * and the round trip over 1 to 3999 ties writing to reading.
 */
#include "latin/roman_numerals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "latin_bytes.h"

namespace {

std::uint32_t Parse(std::string_view word) { return ParseRoman(ZeroEnded(word).data()); }

std::string Written(std::int32_t number) {
  unsigned char text[kRomanTextCapacity];
  WriteRoman(number, text);
  return TextOf(text);
}

TEST(RomanValue, GivesEachLetterItsValueAndZeroToAnyOtherByte) {
  const std::string_view letters = "IVXLCDMPQRSTUBWNYZ";
  // Values alternate ×5 and ×2: I 1, V 5, X 10 … M 1000, then P 5000, Q 10000, up to U 1,000,000
  // and Z 500,000,000.
  std::int32_t expected = 1;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(RomanValue(static_cast<unsigned char>(letters[i])), expected) << letters[i];
    expected *= i % 2 == 0 ? 5 : 2;
  }
  // Lower-case letters, other vowels, digits and high bytes all give 0.
  for (const int other : std::initializer_list<int>{0, 'i', 'v', 'A', 'E', 'O', '1', 0xCC}) {
    EXPECT_EQ(RomanValue(static_cast<unsigned char>(other)), 0) << other;
  }
}

TEST(ParseRoman, GivesTheValueOfWellFormedNumerals) {
  struct Case {
    std::string_view word;
    std::uint32_t value;
  };
  // IIII is accepted as 4 alongside IV; 0 is kept for refusal, so no accepted numeral reads as 0.
  const Case cases[] = {
      {"I", 1},       {"V", 5},        {"X", 10},       {"L", 50},           {"C", 100},
      {"D", 500},     {"M", 1000},     {"IIII", 4},     {"IV", 4},           {"XIV", 14},
      {"XIX", 19},    {"XLIX", 49},    {"XCIX", 99},    {"CCXC", 290},       {"CMXC", 990},
      {"MCM", 1900},  {"MCMXCIX", 1999}, {"MMMCMXCIX", 3999}, {"MDCCCLXXXVIII", 1888},
      // Local rules let some unusual forms through with the sum of their pairs.
      {"LXC", 140},   {"VIX", 14},     {"IXVI", 15},    {"MMMCMD", 4400},    {"MMMDCMD", 4900},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.word), c.value) << c.word;
}

TEST(ParseRoman, RefusesIllFormedRunsAndForeignBytes) {
  const std::string_view refused[] = {
      "",     "IIIII", "VIIII", "XIIII", "XXXX", "MMMM",             // four in a row, save IIII
      "VV",   "LL",    "DD",                                         // doubled five
      "IIV",  "IIX",   "IIIV",  "XXC",                               // doubled before larger
      "IVI",  "IXIX",  "XCX",   "LXL",   "DCD",  "VIV",              // on both sides of larger
      "IL",   "IC",    "IM",    "XD",    "XM",                       // too far apart
      "VX",   "LC",    "DM",                                         // five subtracted
      "IXX",  "IXC",   "XIXX",                                       // larger after a pair
      "xiv",  "X1",    "MCMXCIXA", "XIV.", "PQ",  "X IV",            // not the seven capitals
  };
  for (const std::string_view word : refused) EXPECT_EQ(Parse(word), 0u) << word;
}

TEST(IsRomanNumeral, JudgesTheGivenLengthOfAWordInsideAText) {
  const Bytes text = ZeroEnded("XIV. Caput");
  // In "XIV. Caput", length 3 covers "XIV", length 4 takes in the dot and fails, length 2 ("XI")
  // passes, and length 0 is refused.
  EXPECT_TRUE(IsRomanNumeral(text.data(), 3));
  EXPECT_FALSE(IsRomanNumeral(text.data(), 4));
  EXPECT_TRUE(IsRomanNumeral(text.data(), 2));
  EXPECT_FALSE(IsRomanNumeral(text.data(), 0));

  const Bytes stopped{'X', 'I', 'V', 0, 'I', 'I'};
  // A zero inside the given length ends the word, so only "XIV" is judged even though 6 is passed.
  EXPECT_TRUE(IsRomanNumeral(stopped.data(), 6));
}

TEST(IsRomanNumeral, RefusesLengthsOutsideTheWordBufferWithoutReadingPastTheWord) {
  const Bytes word = BytesOf("XIV");
  // A negative length is refused wherever the word starts.
  EXPECT_FALSE(IsRomanNumeral(word.data(), -1));
  EXPECT_FALSE(IsRomanNumeral(word.data() + 1, -1));

  Bytes longest(511, 'C');
  longest[0] = 'M';
  EXPECT_FALSE(IsRomanNumeral(longest.data(), 511));
  const Bytes numeralAtTheEnd = [] {
    Bytes bytes(511, ' ');
    bytes.insert(bytes.end(), {'X', 'I', 'V'});
    return bytes;
  }();
  // The numeral's last byte ends the buffer with no zero after it, so the read has to stop at the
  // given length; lengths of 512 and 600 are refused.
  EXPECT_TRUE(IsRomanNumeral(numeralAtTheEnd.data() + 511, 3));
  EXPECT_FALSE(IsRomanNumeral(ZeroEnded("XIV").data(), 512));
  EXPECT_FALSE(IsRomanNumeral(Bytes(600, 'I').data(), 600));
}

TEST(WriteRoman, WritesNumbersThatParseRomanReadsBack) {
  for (std::int32_t number = 1; number < 4000; ++number) {
    ASSERT_EQ(Parse(Written(number)), static_cast<std::uint32_t>(number)) << Written(number);
  }
}

TEST(WriteRoman, UsesTheLettersAboveMForLargeNumbers) {
  struct Case {
    std::int32_t number;
    std::string_view text;
  };
  // Above 3999 the letters past M join the same pairs: 4000 is M before P, giving MP, and
  // 999,999,999 is the largest number these cases write.
  const Case cases[] = {
      {4000, "MP"},
      {9000, "MQ"},
      {49'999, "QRMQCMXCIX"},
      {1'000'000, "U"},
      {500'000'000, "Z"},
      {999'999'999, "ZYYYYWYUWSUQSMQCMXCIX"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.number), c.text) << c.number;
}

TEST(WriteRoman, ReportsANumberOutOfRangeAndLeavesAnEmptyText) {
  // Zero, negatives and 1,000,000,000 each print "roman broke" and zero the whole buffer,
  // overwriting the 'x' fill.
  for (const std::int32_t number : {0, -7, 1'000'000'000}) {
    unsigned char text[kRomanTextCapacity];
    std::ranges::fill(text, 'x');
    testing::internal::CaptureStdout();
    WriteRoman(number, text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "roman broke\n") << number;
    EXPECT_TRUE(std::ranges::all_of(text, [](unsigned char b) { return b == 0; })) << number;
  }
}

TEST(TrimLineEnd, CutsTheTextAtItsFirstLineBreak) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  // Both \r and \n end the text; a break in first place leaves it empty.
  const Case cases[] = {
      {"roma\r\nurbs", "roma"}, {"roma\nurbs\r", "roma"}, {"\rroma", ""}, {"roma", "roma"}, {"", ""},
  };
  for (const Case& c : cases) {
    Bytes text = ZeroEnded(c.text);
    TrimLineEnd(text.data());
    EXPECT_EQ(TextOf(text.data()), c.expected) << c.text;
  }
}

}  // namespace
