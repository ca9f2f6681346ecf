/*
 * Checks that Quoted puts one pair of quotation marks around any value and that
 * WithoutEnclosingQuotes takes off just that pair, so each value survives the round trip.
 */
#include "setup/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedText, AQuotedValueComesBackExactlyAsWritten) {
  const std::u16string_view written[] = {
      u"Tq_2016_x64",
      u"\"C:\\Program Files\\Old\\unins000.exe\"",
      u"\"Tavel Quoted\"",
      u" blanks around ",
      u"\"",
      u"",
  };
  for (const std::u16string_view value : written) {
    const std::u16string quoted = setup::Quoted(value);
    EXPECT_EQ(quoted, std::u16string(u"\"").append(value).append(u"\""));
    EXPECT_EQ(setup::WithoutEnclosingQuotes(quoted), value) << std::string(value.begin(), value.end());
  }
}

TEST(QuotedText, AValueWithoutEnclosingQuotesIsTakenAsItStands) {
  // A lone quote mark does not count as a pair, and a quote at only one end stays.
  for (const std::u16string_view value : {u"Tq_2016_x64", u"\"", u"\"open", u"close\"", u""}) {
    EXPECT_EQ(setup::WithoutEnclosingQuotes(value), value) << std::string(value.begin(), value.end());
  }
}

}  // namespace
