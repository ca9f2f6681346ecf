/*
 * Checks that the bounded UTF-16 copy and append helpers write all or nothing. It also checks
 * ToUtf8 across one-, two-, three- and four-byte encodings and on a lone surrogate.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, CopyWholeRefusesTextThatDoesNotFit) {
  char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_TRUE(platform::CopyWhole(buffer, 4, u"abc"));
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // "abcd" needs five units with its terminator, one more than the buffer holds. The copy fails
  // and leaves an empty string.
  EXPECT_FALSE(platform::CopyWhole(buffer, 4, u"abcd"));
  EXPECT_EQ(buffer[0], 0);
}

TEST(Utf16, AppendWholeLeavesBufferUnchangedWhenFull) {
  char16_t buffer[8] = u"abc";
  EXPECT_TRUE(platform::AppendWhole(buffer, 8, u"defg"));
  EXPECT_EQ(std::u16string(buffer), u"abcdefg");
  // Seven letters and the terminator fill all 8 units, so appending one more fails and the text
  // stays unchanged.
  EXPECT_FALSE(platform::AppendWhole(buffer, 8, u"h"));
  EXPECT_EQ(std::u16string(buffer), u"abcdefg");
}

TEST(Utf16, ToUtf8EncodesEveryPlaneAndReplacesLoneSurrogates) {
  struct Case { std::u16string in; std::string out; };
  const Case cases[] = {
      {u"a", "a"},
      {u"\u00e6", "\xc3\xa6"},
      {u"\u1f79", "\xe1\xbd\xb9"},
      {u"\U0001D11E", "\xf0\x9d\x84\x9e"},
      {std::u16string(1, char16_t(0xD800)), "\xef\xbf\xbd"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ToUtf8(c.in), c.out);
}

}  // namespace
