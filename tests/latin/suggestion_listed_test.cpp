/*
 * Checks IsStrippedSuggestionListed against a table of cases. Each case gives a run of zero-ended
 * UTF-16 entries, a suggestion as single bytes and a variant number, and says whether the
 * suggestion should count as one of the entries.
 */
#include "latin/suggestion_listed.h"

#include <gtest/gtest.h>

#include <string>

#include "latin_bytes.h"

namespace {

TEST(IsStrippedSuggestionListed, ComparesEachEntryNarrowedWithTheVariantsStripping) {
  struct Case {
    const char* what;
    std::u16string entries;  // up to `used`, each entry with its zero
    std::string_view suggestion;
    std::int32_t variant;
    bool listed;
  };
  // The ligature case spells the suggestion with the single byte that the entry's ligature narrows
  // to. Variant 1 strips the macron and variant 0 keeps it, so "roma" matches only under 1. An
  // extra zero where an entry begins leaves the later "amas" unmatched.
  const Case cases[] = {
      {"second entry", std::u16string(u"amo\0amas\0", 9), "amas", 0, true},
      {"none equal", std::u16string(u"amo\0amas\0", 9), "amat", 0, false},
      {"entry is a prefix", std::u16string(u"amo\0", 4), "amor", 0, false},
      {"ligature narrowed back", std::u16string(u"c\u0153lum\0", 6), "c\x9Clum", 0, true},
      {"macron stripped", std::u16string(u"r\u014Dma\0", 5), "roma", 1, true},
      {"macron kept", std::u16string(u"r\u014Dma\0", 5), "roma", 0, false},
      {"zero where an entry begins", std::u16string(u"amo\0\0amas\0", 10), "amas", 0, false},
      {"no entries", std::u16string(), "amo", 0, false},
  };
  for (const Case& c : cases) {
    const Bytes suggestion = BytesOf(c.suggestion);
    EXPECT_EQ(IsStrippedSuggestionListed(c.entries, suggestion, c.variant), c.listed) << c.what;
  }
}

}  // namespace
