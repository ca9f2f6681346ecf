/*
 * Tests AppendUtf8AsUtf16, which decodes a span of UTF-8 bytes into UTF-16 units appended to a
 * vector, with U+FFFD for bad input. Decode starts the vector with one unit, so the output must
 * land after it, and then drops that unit.
 */
#include "engine/utf8_to_utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::u16string Decode(std::string_view bytes) {
  std::vector<char16_t> out{u'>'};  // appends after what is there
  AppendUtf8AsUtf16({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, out);
  // Units never outnumber bytes: a four-byte sequence gives two units, and each U+FFFD stands for
  // at least one byte.
  EXPECT_LE(out.size() - 1, bytes.size());
  return std::u16string(out.begin() + 1, out.end());
}

TEST(AppendUtf8AsUtf16, DecodesWellFormedText) {
  struct Case {
    std::string_view bytes;
    std::u16string_view units;
  };
  const Case cases[] = {
      {"", u""},
      {"abc def", u"abc def"},
      {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", u"\u03BB\u03CC\u03B3\u03BF\u03C2"},
      {"\xE1\xBC\x80", u"\u1F00"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x9D\x94\x84", u"\U0001D504"},   // a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.units) << c.bytes;
}

TEST(AppendUtf8AsUtf16, ReplacesEachMaximalIllFormedSubpart) {
  struct Case {
    std::string_view bytes;
    std::u16string_view units;
  };
  // As the expectations show, a sequence cut short gives one U+FFFD, while overlong, surrogate and
  // above-U+10FFFF forms give one U+FFFD per byte.
  const Case cases[] = {
      {"\xFF" "a", u"\uFFFD" "a"},
      {"\x80\x80", u"\uFFFD\uFFFD"},            // stray continuation bytes
      {"\xC3", u"\uFFFD"},                      // cut short at the end
      {"\xC3" "a", u"\uFFFD" "a"},
      {"\xE1\xBC" "a", u"\uFFFD" "a"},          // two bytes of three: one subpart
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},  // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF0\x9D\x94", u"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.units) << testing::PrintToString(c.bytes);
}

}  // namespace
