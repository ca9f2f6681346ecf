/*
 * Checks the exact URL VersionPingUrl builds from a server setting and a product version. It also
 * checks its length limit and which server settings it accepts.
 */
#include "options/version_url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VersionPingUrl, PathAndQueryInTheirOrder) {
  EXPECT_EQ(VersionPingUrl("versions.tavelquin.example", kProductVersion32),
            "http://versions.tavelquin.example/ultimaversio.php?ProductName=tavelquin&ProductVersion=v1.2.1-x32"
            "&ProductSubVersion=1.2.1");
  EXPECT_EQ(VersionPingUrl("127.0.0.1:8080", kProductVersion64),
            "http://127.0.0.1:8080/ultimaversio.php?ProductName=tavelquin&ProductVersion=v1.2.1-x64"
            "&ProductSubVersion=1.2.1");
}

TEST(VersionPingUrl, LongestUrlFitsItsBufferAndLongerIsRefused) {
  // Because "a" is one character, fixed is everything the URL adds around the server. Since
  // kVersionUrlCapacity also holds the terminating zero, the longest accepted server has capacity
  // − 1 − fixed characters. Its URL is exactly capacity − 1 long, and one more character is
  // refused.
  const std::size_t fixed = VersionPingUrl("a", kProductVersion64)->size() - 1;
  const std::string longest(kVersionUrlCapacity - 1 - fixed, 'h');
  ASSERT_TRUE(VersionPingUrl(longest, kProductVersion64).has_value());
  EXPECT_EQ(VersionPingUrl(longest, kProductVersion64)->size(), kVersionUrlCapacity - 1);
  EXPECT_FALSE(VersionPingUrl(longest + "h", kProductVersion64).has_value());
}

TEST(VersionPingUrl, ServerIsAHostAndPortOnly) {
  struct Case {
    std::string server;
    bool accepted;
  };
  // Only a host, with an optional port, passes. Empty text, a slash, question mark, at sign, hash
  // or blank is refused, so the setting cannot change the path, query or credentials.
  const Case cases[] = {
      {"versions.tavelquin.example", true},
      {"127.0.0.1:49152", true},
      {"[::1]:8080", true},
      {"", false},
      {"evil.example/other.php?x=", false},
      {"user@host.example", false},
      {"host.example#", false},
      {"host example", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionPingUrl(c.server, kProductVersion32).has_value(), c.accepted) << c.server;
  }
}

}  // namespace
