/*
 * Tests the record-level layer. HyphenateWord takes the host's input and result records, zeroes
 * both mark arrays up to marksBytes and marks breaks in breakMarks only; WriteHyphenatorVersion
 * fills the host's version record. Each test builds a HostMarks, whose arrays run past marksBytes
 * and are filled with a byte pattern, so comparing against Expected shows both what was written
 * and that nothing past the stated capacity was touched. The same shared cases and version check
 * also serve the DLL test.
 */
#include "hyphenator/hyphenator_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "break_cases.h"
#include "host_marks.h"
#include "host_version_record.h"

namespace {

using hyphenation_cases::BreakCases;
using hyphenation_cases::ExpectVersionWritten;
using hyphenation_cases::HostMarks;
using hyphenation_cases::LongLambdaWord;
using hyphenation_cases::MarksWithin;
using hyphenation_cases::PatternVersionInfo;
using hyphenation_cases::Range;

// Four bytes per 32-bit mark, so 7 units need 28 bytes.
constexpr std::uint32_t BytesFor(std::size_t units) { return static_cast<std::uint32_t>(units * 4); }

void Hyphenate(const std::u16string& word, HostMarks& host) {
  const HyphenatorCheckInput input{word.c_str()};
  HyphenateWord(&input, host.result());
}

TEST(HyphenateWord, ClearsBothArraysAndMarksTheBreaksInBreakMarksOnly) {
  for (const auto& c : BreakCases()) {
    HostMarks host(BytesFor(c.word.size()));
    Hyphenate(c.word, host);
    EXPECT_EQ(host.BreakBytes(), host.Expected(c.breaks)) << c.why;
    EXPECT_EQ(host.SecondBytes(), host.Expected({})) << c.why;
  }
}

TEST(HyphenateWord, NeverWritesPastMarksBytes) {
  struct Case {
    std::u16string word;
    std::vector<std::size_t> breaks;
    std::uint32_t marksBytes;
  };
  const std::u16string twoPairs = u"ἀλλάττειν";
  // For breaks at 1 and 4: 3 bytes hold no element, 8 through 19 hold index 1 only, and 20 hold
  // index 4 too. θάλασσα has nothing to mark, but its zeroing must stop at byte 2. For the long
  // word, BytesFor(507) drops break 507, while BytesFor(508)+1 keeps every break.
  const Case cases[] = {
      {twoPairs, {1, 4}, 0},  {twoPairs, {1, 4}, 3},  {twoPairs, {1, 4}, 6},
      {twoPairs, {1, 4}, 8},  {twoPairs, {1, 4}, 16}, {twoPairs, {1, 4}, 19},
      {twoPairs, {1, 4}, 20}, {u"θάλασσα", {}, 2},
      {LongLambdaWord(600), Range(1, 507), 40},
      {LongLambdaWord(600), Range(1, 507), BytesFor(507)},
      {LongLambdaWord(600), Range(1, 507), BytesFor(508) + 1},
  };
  for (const Case& c : cases) {
    HostMarks host(c.marksBytes);
    Hyphenate(c.word, host);
    EXPECT_EQ(host.BreakBytes(), host.Expected(MarksWithin(c.breaks, c.marksBytes))) << c.marksBytes;
    EXPECT_EQ(host.SecondBytes(), host.Expected({})) << c.marksBytes;
  }
}

TEST(HyphenateWord, MarksA600UnitWordAsItsFirst511Units) {
  HostMarks host(BytesFor(600));
  Hyphenate(LongLambdaWord(600), host);
  EXPECT_EQ(host.BreakBytes(), host.Expected(Range(1, 507)));
  EXPECT_EQ(host.SecondBytes(), host.Expected({}));
}

TEST(HyphenateWord, TakesAMissingWordAsEmptyAndStillClearsBothArrays) {
  HostMarks noInput(BytesFor(8));
  // A null input record and an input whose word is null must both still zero the arrays.
  HyphenateWord(nullptr, noInput.result());
  HostMarks noWord(BytesFor(8));
  const HyphenatorCheckInput input{nullptr};
  HyphenateWord(&input, noWord.result());
  for (HostMarks* host : {&noInput, &noWord}) {
    EXPECT_EQ(host->BreakBytes(), host->Expected({}));
    EXPECT_EQ(host->SecondBytes(), host->Expected({}));
  }
}

TEST(HyphenateWord, SkipsAMissingArrayAndStillFillsTheOther) {
  HostMarks noBreakArray(BytesFor(7));
  // Only the pointer is cleared after construction and marksBytes is kept, so the other array must
  // still be filled across its full stated size.
  noBreakArray.result()->breakMarks = nullptr;
  Hyphenate(u"ἀλλήλων", noBreakArray);
  EXPECT_EQ(noBreakArray.SecondBytes(), noBreakArray.Expected({}));

  HostMarks noSecondArray(BytesFor(7));
  noSecondArray.result()->secondMarks = nullptr;
  Hyphenate(u"ἀλλήλων", noSecondArray);
  EXPECT_EQ(noSecondArray.BreakBytes(), noSecondArray.Expected({1}));

  const HyphenatorCheckInput input{u"ἀλλήλων"};
  // With no result record there is nowhere to write, and the call must simply return.
  HyphenateWord(&input, nullptr);
}

TEST(WriteHyphenatorVersion, WritesTextApiVersionAndThreeVendorNumbersOnly) {
  HyphenatorVersionInfo info = PatternVersionInfo();
  WriteHyphenatorVersion(&info);
  ExpectVersionWritten(info);
}

TEST(WriteHyphenatorVersion, IgnoresANullRecord) { WriteHyphenatorVersion(nullptr); }

}  // namespace
