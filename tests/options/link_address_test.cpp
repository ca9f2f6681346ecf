/*
 * Tests FindLinkAddress, which takes the text between the first usable "<a>" and "</a>" of a link
 * control's text as the address.
 */
#include "options/link_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  std::u16string linkText;
  std::optional<std::u16string> address;
};

// Tag names match in any case, and a closing tag need not match the opening tag's case. An opening
// tag with attributes is not taken, and an empty first anchor is passed over. Text holding another
// tag, or no anchor at all, gives no address.
const Case kCases[] = {
    {u"<a>http://www.tavelquin.example/</a>", u"http://www.tavelquin.example/"},
    {u"<A>http://tavelquin.example/help/</A>", u"http://tavelquin.example/help/"},
    {u"<A>http://a.example/</a>", u"http://a.example/"},
    {u"See <a>http://a.example/</a> and <a>http://b.example/</a>.", u"http://a.example/"},
    {u"<a href=\"http://c.example/\">http://d.example/</a>", std::nullopt},
    {u"<a></a><a>x</a>", u"x"},
    {u"<a>one <b>two</a>", std::nullopt},
    {u"http://plain.example/", std::nullopt},
    {u"", std::nullopt},
    {u"<a>\u03bb\u03cc\u03b3\u03bf\u03c2</a>", u"\u03bb\u03cc\u03b3\u03bf\u03c2"},
};

TEST(LinkAddress, TheFirstAnchorsTextIsTheAddress) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.linkText.begin(), c.linkText.end()));
    EXPECT_EQ(FindLinkAddress(c.linkText), c.address);
  }
}

}  // namespace
