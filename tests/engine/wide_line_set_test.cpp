/*
 * Tests WideLineSet, which takes UTF-8 lines and answers whether a UTF-16 word is among them.
 * Build sums the byte lengths so it can Reserve the line count and bytes up front. It then adds
 * each line with AddUtf8Line and seals the set before size or Contains is asked. The cases vary
 * order and repeats, and include empty and overlong lines.
 */
#include "engine/wide_line_set.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

WideLineSet Build(const std::vector<std::string>& lines) {
  WideLineSet set;
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  set.Reserve(lines.size(), bytes);
  for (const std::string& line : lines) {
    set.AddUtf8Line({reinterpret_cast<const unsigned char*>(line.data()), line.size()});
  }
  set.Seal();
  return set;
}

struct Case {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::u16string> held;
  std::vector<std::u16string> notHeld;
  std::size_t size;
};

TEST(WideLineSet, HoldsEveryLineOnceWhateverTheTextOrder) {
  // size counts distinct lines: five lines with repeats of a and b give 3.
  const Case cases[] = {
      {"sorted", {"a", "ab", "b"}, {u"a", u"ab", u"b"}, {u"", u"abc", u"c", u"A"}, 3},
      {"unsorted with repeats", {"b", "a", "b", "ab", "a"}, {u"a", u"ab", u"b"}, {u"ba"}, 3},
      // Byte order puts U+FFFF before a supplementary letter; code-unit order
      // (a surrogate is below U+FFFF) puts it after.
      {"byte-sorted supplementary", {"\xEF\xBF\xBF", "\xF0\x9D\x94\x84"}, {u"\uFFFF", u"\U0001D504"}, {}, 2},
      {"empty line", {"", "a"}, {u"", u"a"}, {u" "}, 2},
      {"blank inside", {"abc def"}, {u"abc def"}, {u"abc"}, 1},
      {"no lines", {}, {}, {u""}, 0},
  };
  for (const Case& c : cases) {
    const WideLineSet set = Build(c.lines);
    EXPECT_EQ(set.size(), c.size) << c.name;
    for (const std::u16string& word : c.held) EXPECT_TRUE(set.Contains(word)) << c.name;
    for (const std::u16string& word : c.notHeld) EXPECT_FALSE(set.Contains(word)) << c.name;
  }
}

TEST(WideLineSet, LeavesOutLinesLongerThanAWord) {
  const std::string longest(511, 'x');
  const std::string tooLong(512, 'y');
  // Two-byte letters: 300 of them are 600 bytes but only 300 units.
  std::string greek;
  for (int i = 0; i < 300; ++i) greek += "\xCE\xBB";
  const WideLineSet set = Build({longest, tooLong, greek, "z"});
  // Three of the four lines stay. The 512-unit line is left out whole, not cut to 511 units, so
  // neither form of it is found.
  EXPECT_EQ(set.size(), 3u);
  EXPECT_TRUE(set.Contains(std::u16string(511, u'x')));
  EXPECT_FALSE(set.Contains(std::u16string(511, u'y')));
  EXPECT_FALSE(set.Contains(std::u16string(512, u'y')));
  EXPECT_TRUE(set.Contains(std::u16string(300, u'\u03BB')));
  EXPECT_TRUE(set.Contains(u"z"));
}

}  // namespace
