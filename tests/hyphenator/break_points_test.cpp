/*
 * Checks the portable hyphenation rules directly: CopyHyphenatedPart cuts a zero-ended word into a
 * fixed-capacity buffer, MarkBreaks writes kBreakMark into a caller's span of marks at each break,
 * and IsBreakAfter answers for a single index. BreaksOf chains the first two, so the shared cases
 * see words cut just as the DLL cuts them, and MarkedIndexes turns the marks back into indexes for
 * comparison. The remaining tests pin the edges: span size, untouched elements, out-of-range
 * indexes, and null or unended input.
 */
#include "hyphenator/break_points.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "break_cases.h"
#include "hyphenator/hyphenator_api.h"

namespace {

using hyphenation_cases::BreakCases;
using hyphenation_cases::Repeated;

// Only elements equal to kBreakMark count, so a vector pre-filled with another value (7 below)
// reports nothing for the slots left alone.
std::vector<std::size_t> MarkedIndexes(const std::vector<std::uint32_t>& marks) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] == kBreakMark) indexes.push_back(i);
  }
  return indexes;
}

// The word as the hyphenator copies it, so that cases longer than 511 units are cut as in the DLL.
std::vector<std::size_t> BreaksOf(const std::u16string& word) {
  std::array<char16_t, kWordCapacity> copy;
  const std::size_t length = CopyHyphenatedPart(word.c_str(), copy);
  // The marks are sized to the uncut word, so for a 600-unit case the indexes 511..599 exist but
  // stay 0, because MarkBreaks sees only the copied units.
  std::vector<std::uint32_t> marks(word.size(), 0);
  MarkBreaks(std::u16string_view(copy.data(), length), marks);
  return MarkedIndexes(marks);
}

TEST(MarkBreaks, MarksOnlyPairsOfIdenticalUnitsAfterTheFirstUnitWithTwoUnitsAfterThem) {
  for (const auto& c : BreakCases()) EXPECT_EQ(BreaksOf(c.word), c.breaks) << c.why;
}

TEST(MarkBreaks, WritesOnlyTheElementsTheArrayHolds) {
  const std::u16string word = u"ἀλλάττειν";  // breaks after units 1 and 4
  struct Case {
    std::size_t elements;
    std::vector<std::size_t> marked;
  };
  // Breaks at 1 and 4 need 2 and 5 elements to be held: with 2 or 4 elements only index 1 fits,
  // and 0 or 1 element hold no break at all.
  const Case cases[] = {{0, {}}, {1, {}}, {2, {1}}, {4, {1}}, {5, {1, 4}}};
  for (const Case& c : cases) {
    // Two extra elements past the span, pre-set to 7, catch any write beyond it.
    std::vector<std::uint32_t> storage(c.elements + 2, 7);
    MarkBreaks(word, std::span(storage.data(), c.elements));
    EXPECT_EQ(MarkedIndexes(storage), c.marked) << c.elements;
    EXPECT_EQ(storage[c.elements], 7u) << c.elements;
    EXPECT_EQ(storage[c.elements + 1], 7u) << c.elements;
  }
}

TEST(MarkBreaks, LeavesUnmarkedElementsAsTheyWere) {
  std::vector<std::uint32_t> marks(7, 7);
  MarkBreaks(u"ἀλλήλων", marks);
  EXPECT_EQ(marks, (std::vector<std::uint32_t>{7, kBreakMark, 7, 7, 7, 7, 7}));
}

TEST(IsBreakAfter, IsFalseForIndexesAtOrPastTheEndOfTheWord) {
  const std::u16string_view word = u"ἀλλήλων";
  // size()-1 is the last unit, which never has two units after it; the larger indexes must give
  // false without reading past the word.
  for (const std::size_t i : {word.size() - 1, word.size(), word.size() + 10}) {
    EXPECT_FALSE(IsBreakAfter(word, i)) << i;
  }
  EXPECT_FALSE(IsBreakAfter(u"", 0));
}

TEST(CopyHyphenatedPart, CopiesUpToTheZeroUnitAndZeroFillsTheRest) {
  std::array<char16_t, kWordCapacity> copy;
  copy.fill(u'x');
  // Units follow the embedded zero, so the copy must stop at the first zero and return 3.
  const char16_t word[] = u"αβγ\0δε";
  EXPECT_EQ(CopyHyphenatedPart(word, copy), 3u);
  EXPECT_EQ(std::u16string_view(copy.data(), 3), u"αβγ");
  for (std::size_t i = 3; i < copy.size(); ++i) ASSERT_EQ(copy[i], u'\0') << i;
}

TEST(CopyHyphenatedPart, CutsLongWordsTo511UnitsAndKeepsTheLastUnitZero) {
  // 511 fits exactly, while 512 and 600 must be cut; each returns kHyphenatedUnits and leaves the
  // slot after them zero.
  for (const std::size_t length : {std::size_t{511}, std::size_t{512}, std::size_t{600}}) {
    std::array<char16_t, kWordCapacity> copy;
    copy.fill(u'x');
    const std::u16string word = Repeated(u'λ', length);
    EXPECT_EQ(CopyHyphenatedPart(word.c_str(), copy), kHyphenatedUnits) << length;
    EXPECT_EQ(copy[kHyphenatedUnits], u'\0') << length;
  }
}

TEST(CopyHyphenatedPart, ReadsNoUnitPastThe511th) {
  // No zero unit anywhere: an over-read leaves the heap block.
  const std::vector<char16_t> unended(kHyphenatedUnits, u'λ');
  std::array<char16_t, kWordCapacity> copy;
  EXPECT_EQ(CopyHyphenatedPart(unended.data(), copy), kHyphenatedUnits);
}

TEST(CopyHyphenatedPart, TakesANullWordAsEmpty) {
  std::array<char16_t, kWordCapacity> copy;
  copy.fill(u'x');
  // A null pointer yields length 0 and a zero first unit, as an empty word would.
  EXPECT_EQ(CopyHyphenatedPart(nullptr, copy), 0u);
  EXPECT_EQ(copy[0], u'\0');
}

}  // namespace
