/*
 * Tests IsSuggestionListed against suggestion buffers laid out as the checker fills them:
 * zero-terminated entries followed by one closing zero. ListOf builds such a buffer and counts in
 * `used` only the entries' units. Used() therefore hands the function a view without the closing
 * zero. The cases check three things: a candidate matches only an entire entry, the search stops
 * at the used count or at an empty entry, and an entry of 600 units is still compared in full.
 */
#include "spell-gr/suggestion_list.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A suggestion buffer as the checker fills it: each entry with its zero,
// then the zero that closes the list. `used` counts the entries' units.
struct Listing {
  std::u16string buffer;
  // Units up to and including the last entry's zero; the closing zero lies just past this count.
  std::size_t used;

  // The buffer cut at `used`, so the closing zero is never part of what the function searches.
  std::u16string_view Used() const { return std::u16string_view(buffer).substr(0, used); }
};

Listing ListOf(std::initializer_list<std::u16string_view> entries) {
  Listing listing;
  for (std::u16string_view entry : entries) {
    listing.buffer += entry;
    listing.buffer += u'\0';
  }
  // Taken before the closing zero is appended: for entries "αβ" and "γ" the count is 5 and the
  // buffer holds 6 units.
  listing.used = listing.buffer.size();
  listing.buffer += u'\0';
  return listing;
}

TEST(IsSuggestionListed, FindsOnlyWholeEntriesOfTheUsedUnits) {
  // Buffer α β 0 γ δ ε 0 ζ 0 plus the closing zero, with 9 used units.
  const Listing three = ListOf({u"\u03B1\u03B2", u"\u03B3\u03B4\u03B5", u"\u03B6"});
  struct Case {
    const char* what;
    std::u16string_view candidate;
    bool expected;
  };
  const Case cases[] = {
      {"first entry", u"\u03B1\u03B2", true},
      {"third entry", u"\u03B6", true},
      {"prefix of an entry", u"\u03B3\u03B4", false},
      {"entry with one more letter", u"\u03B3\u03B4\u03B5\u03B7", false},
      {"two entries run together", u"\u03B1\u03B2\u03B3\u03B4\u03B5", false},
      {"empty candidate", u"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSuggestionListed(c.candidate, three.Used()), c.expected) << c.what;
}

TEST(IsSuggestionListed, LooksNoFurtherThanTheUsedCountOrAnEmptyEntry) {
  const Listing two = ListOf({u"\u03B1\u03B2", u"\u03B3\u03B4"});
  // A used count of zero leaves nothing to search, although the buffer starts with the candidate.
  EXPECT_FALSE(IsSuggestionListed(u"\u03B1\u03B2", two.Used().substr(0, 0)));
  // Three units cover only "αβ" and its zero, so the second entry lies beyond the used count.
  EXPECT_FALSE(IsSuggestionListed(u"\u03B3\u03B4", two.Used().substr(0, 3)));

  // The empty entry appears as two zeros in a row; "γδ" after it is not reached.
  const Listing gap = ListOf({u"\u03B1\u03B2", u"", u"\u03B3\u03B4"});
  EXPECT_TRUE(IsSuggestionListed(u"\u03B1\u03B2", gap.Used()));
  EXPECT_FALSE(IsSuggestionListed(u"\u03B3\u03B4", gap.Used()));
}

TEST(IsSuggestionListed, ComparesEntriesLongerThanAWordBufferWhole) {
  const std::u16string longEntry(600, u'\u03B1');
  const Listing listing = ListOf({longEntry, u"\u03B2\u03B3"});
  EXPECT_TRUE(IsSuggestionListed(longEntry, listing.Used()));
  // A 511-unit run of the same letter is only a prefix of the 600-unit entry and must not match
  // it.
  EXPECT_FALSE(IsSuggestionListed(std::u16string(511, u'\u03B1'), listing.Used()));
  EXPECT_TRUE(IsSuggestionListed(u"\u03B2\u03B3", listing.Used()));
}

}  // namespace
