/*
 * Tests ApplyVariantTransform, which rewrites a zero-ended byte word in place for a variant
 * number, updates its length and reports whether it acted. Apply puts the word in a buffer with
 * spare bytes after its zero and runs the transform. It checks that the word still ends in a zero
 * at its new length, then returns the flag and the new text. One table pairs numbers with words
 * and their expected rewrites; the other lists inputs that must come back untouched and
 * unreported.
 */
#include "latin/variant_transform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Outcome {
  bool changed;
  std::string word;
};

// The word in storage with `room` bytes beyond its zero.
Outcome Apply(std::int32_t number, std::string_view word, std::size_t room = 4) {
  std::string storage(word);
  // The room bytes after the zero are the only space a lengthening rewrite can grow into. A room
  // of 0 leaves none.
  storage.resize(word.size() + 1 + room, '#');
  storage[word.size()] = 0;
  std::size_t length = word.size();
  std::span<unsigned char> bytes(reinterpret_cast<unsigned char*>(storage.data()), storage.size());
  const bool changed = ApplyVariantTransform(number, bytes, length);
  EXPECT_EQ(storage[length], 0) << "the word stays zero-ended";
  return {changed, storage.substr(0, length)};
}

TEST(ApplyVariantTransform, EachNumberChangesTheFirstOccurrenceOfItsPattern) {
  struct Case {
    std::int32_t number;
    std::string_view word;
    std::string_view expected;
  };
  // Only the first occurrence changes: "rnrn" becomes "mrn". Numbers 11 and 12 grow the word by
  // one byte. Number 21 lowers every letter, including the ligature bytes, and still reports a
  // change on "amo". Number 22 keeps the first letter and lowers the rest.
  const Case cases[] = {
      {0, "rnare", "mare"},
      {0, "rnrn", "mrn"},
      {1, "aequae", "\xE6quae"},
      {2, "poena", "p\x9Cna"},
      {3, "uua", "vua"},
      {4, "vivus", "uivus"},
      {5, "iniuria", "jniuria"},
      {6, "ejus", "eius"},
      {7, "bibo", "hibo"},
      {8, "haha", "baha"},
      {9, "AENEAS", "\xC6NEAS"},
      {10, "OEDIPUS", "\x8C" "DIPUS"},
      {11, "c\xE6li", "caeli"},
      {12, "c\x9Cpit", "coepit"},
      {13, "\xC6neas", "Aeneas"},
      {14, "\x8C" "dipus", "Oedipus"},
      {15, "Aeneas", "\xC6neas"},
      {16, "Oedipus", "\x8C" "dipus"},
      {17, "Ulixes", "Vlixes"},
      {18, "VIVUS", "UIVUS"},
      {19, "IULIUS", "JULIUS"},
      {20, "JULIUS", "IULIUS"},
      {21, "AMICUS", "amicus"},
      {21, "\xC6NEAS \x8C", "\xE6neas \x9C"},
      {21, "amo", "amo"},
      {22, "AMICUS", "Amicus"},
      {22, "\xC6NEAS", "\xE6neas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << c.number << " on " << c.word);
    const Outcome outcome = Apply(c.number, c.word);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.word, c.expected);
  }
}

TEST(ApplyVariantTransform, ReportsNoChangeAndLeavesTheWord) {
  struct Case {
    const char* what;
    std::int32_t number;
    std::string_view word;
    std::size_t room;
  };
  // Two-letter words are refused, even for lowering. Patterns match case-sensitively. Numbers 23,
  // 58 and -1 change nothing. A lengthening rewrite without room is refused and leaves the word as
  // it was.
  const Case cases[] = {
      {"two letters", 0, "rn", 4},
      {"two letters, lowering", 21, "AB", 4},
      {"pattern missing", 3, "amo", 4},
      {"case differs", 9, "Aeneas", 4},
      {"number 23", 23, "amicus", 4},
      {"last letter index", 58, "amicus", 4},
      {"negative", -1, "amicus", 4},
      {"lengthening without room", 11, "c\xE6li", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = Apply(c.number, c.word, c.room);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.word, c.word);
  }
}

}  // namespace
