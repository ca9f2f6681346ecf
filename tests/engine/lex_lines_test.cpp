#include "engine/lex_lines.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

const unsigned char* Word(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The line runs to the end of the view: the view's end is the end of the text.
LineBytes Line(std::string_view text) { return LineBytes(Word(text), text.size()); }

int Sign(int value) { return (value > 0) - (value < 0); }

struct CompareCase {
  std::string_view word;
  std::string_view line;
  std::uint16_t n;
  int sign;
};

TEST(ComparePrefix, OrdersWordAgainstTheLinesEntry) {
  const CompareCase cases[] = {
      {"ab", "ab\r\nb\r\n", 2, 0},    // the entry ends at CR
      {"abc", "abc def\r\n", 3, 0},   // ... or at a blank
      {"ab", "abc\r\n", 2, -1},       // a longer entry sorts after the word
      {"abc", "ab\r\nb\r\n", 3, 1},   // the word runs on past the entry
      {"a", "b\r\n", 1, -1},
      {"b", "a\r\n", 1, 1},
      {"\xE9", "e\r\n", 1, 1},        // bytes compare unsigned
      {"ab", "ab", 2, 0},             // a last line without CR LF ends with the text
      {"abc", "ab", 3, 1},            // the end of the text sorts first
      {"a", "", 1, 1},
      {"", "\r\n", 0, 0},
      {"", "a\r\n", 0, -1},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(Sign(ComparePrefix(Word(c.word), Line(c.line), c.n)), c.sign) << c.word << " / " << c.line;
  }
}

TEST(ComparePrefix, NeverReadsPastTheTextEvenWhenTheWordDoesNotStop) {
  // Only two bytes of this buffer are text; the rest would match the word.
  const std::string_view buffer = "abcdef\r\n";
  EXPECT_EQ(Sign(ComparePrefix(Word("abcdef"), Line(buffer.substr(0, 2)), 6)), 1);
}

TEST(ComparePrefixNoCase, FoldsOnlyAsciiLetters) {
  const CompareCase cases[] = {
      {"AB", "ab\r\n", 2, 0},
      {"Ab", "aC\r\n", 2, -1},
      {"[", "{\r\n", 1, -1},          // brackets are not letters
      {"\xC9", "\xE9\r\n", 1, -1},    // nor is a Windows-1252 E acute
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(Sign(ComparePrefixNoCase(Word(c.word), Line(c.line), c.n)), c.sign) << c.word << " / " << c.line;
  }
}

TEST(ComparePrefixWide, ComparesCodeUnitsUnsigned) {
  struct Case {
    std::u16string_view word;
    std::u16string_view line;
    int sign;
  };
  const Case cases[] = {
      {u"ab", u"ab\r\n", 0},
      {u"ab", u"ab cd", 0},
      {u"ab", u"abc", -1},
      {u"\xFFFF", u"a\r\n", 1},
      {u"ab", u"ab", 0},
  };
  for (const Case& c : cases) {
    const LineUnits line(c.line.data(), c.line.size());
    EXPECT_EQ(Sign(ComparePrefixWide(c.word.data(), line, static_cast<std::uint16_t>(c.word.size()))), c.sign);
  }
}

TEST(LineLengths, CountToTheirMarkOrToTheEndOfTheText) {
  struct Case {
    std::size_t (*routine)(LineBytes);
    std::string_view line;
    std::size_t length;
  };
  const Case cases[] = {
      {LengthToLineFeed, "ab\r\ncd\r\n", 4},
      {LengthToLineFeed, "ab", 2},
      {LengthToLineFeed, "", 0},
      {LengthToBlank, "ab cd\r\n", 2},
      {LengthToBlank, "ab\r\n", 2},
      {LengthToBlank, "ab", 2},
      {LengthToCarriageReturn, "ab\r\n", 3},
      {LengthToCarriageReturn, "ab", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.routine(Line(c.line)), c.length) << c.line;
}

}  // namespace
