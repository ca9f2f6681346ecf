/*
 * Tests ParseLeadingInteger against values read the way a wide atoi reads them. Leading ASCII
 * white space and one sign are taken, then digits up to the first non-digit. No digits gives 0.
 */
#include "options/leading_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::u16string text;
  int value;
};

// Out-of-range values clamp to 2147483647 and -2147483648. A no-break space or a fullwidth digit
// stops the read at once.
const Case kCases[] = {
    {u"12", 12},          {u"0", 0},           {u"", 0},
    {u"13", 13},          {u"-2", -2},         {u"+7", 7},
    {u"abc", 0},          {u" 5", 5},          {u"\t\r\n\v\f 5", 5},
    {u"7a", 7},           {u"2 3", 2},         {u"- 4", 0},
    {u"--4", 0},          {u"\u00a05", 0},     {u"\uff15", 0},  // no-break space, fullwidth 5
    {u"999999999", 999999999},
    {u"99999999999", 2147483647},              {u"-99999999999", -2147483647 - 1},
};

TEST(LeadingInteger, ReadsAsWideAtoi) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseLeadingInteger(c.text), c.value);
  }
}

}  // namespace
