// SpellerCheck's entry: which commands it runs, and the bounds it keeps on the
// host's buffers and text.
#include <string>
#include <vector>

#include "latin_session_fixture.h"

namespace {

using testing_support::CheckRecord;
using testing_support::kUntouched;
using testing_support::kUntouchedUnit;
using testing_support::LatinSessionTest;

using CheckEntry = LatinSessionTest;

// Compares every byte, padding included, which is meaningful because CheckRecord fills the whole
// record with 0xEE before the call.
bool SameBytes(const CheckResult& a, const CheckResult& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(CheckEntry, RefusedAndIgnoredCommandsLeaveTheRecordAlone) {
  struct Case {
    std::uint32_t command;
    std::uint32_t expected;
  };
  // Commands 6, 7 and 10 are refused, while every other value here, 0xFFFFFFFF included, returns
  // ErrorNone. Either way, nothing is written.
  const Case cases[] = {{6, ErrorUnsupportedCommand}, {7, ErrorUnsupportedCommand}, {10, ErrorUnsupportedCommand},
                        {0, ErrorNone},  {1, ErrorNone},  {5, ErrorNone},  {8, ErrorNone},
                        {9, ErrorNone},  {11, ErrorNone}, {0xFFFFFFFF, ErrorNone}};
  const std::u16string text = u"foo";
  CheckInput input{};
  input.text = text.c_str();
  input.length = text.size();
  for (const Case& c : cases) {
    CheckRecord record;
    const CheckResult before = record.result;
    EXPECT_EQ(SpellerCheck(session_, c.command, &input, &record.result), c.expected) << c.command;
    EXPECT_TRUE(SameBytes(before, record.result)) << c.command;
    // The first buffer unit still holding the pattern shows that no suggestion text was written.
    EXPECT_EQ(record.buffer[0], kUntouchedUnit) << c.command;
  }
}

TEST_F(CheckEntry, VerificationWritesTheEmptyListOnlyWithinTheBuffer) {
  for (std::uint32_t capacity : {0u, 1u, 2u, 3u}) {
    const std::u16string text = u"foo";
    CheckInput input{};
    input.text = text.c_str();
    input.length = text.size();
    CheckRecord record(capacity);
    ASSERT_EQ(SpellerCheck(session_, CommandVerify, &input, &record.result), ErrorNone);
    for (std::size_t i = 0; i < record.buffer.size(); ++i) {
      // The empty list is two zero units, written only as far as the capacity allows. With
      // capacity 1, unit 0 becomes zero and unit 1 keeps the pattern.
      const char16_t expected = i < std::min(capacity, 2u) ? 0 : kUntouchedUnit;
      EXPECT_EQ(record.buffer[i], expected) << "capacity " << capacity << ", unit " << i;
    }
    EXPECT_EQ(record.result.status, StatusUnknownWord);
    // charsUsed reads 1 for every capacity, 0 included.
    EXPECT_EQ(record.result.charsUsed, 1u);
  }
}

// One call looks at the first 511 characters only, as if the text ended there.
TEST_F(CheckEntry, LongTextIsCheckedOverItsFirst511Characters) {
  Know({u"ab"});
  std::u16string text;
  while (text.size() < 600) text += u"ab ";
  text[560] = u'x';  // beyond the characters looked at
  CheckRecord whole = Verify(text);
  EXPECT_EQ(whole.result.status, StatusOk);
  // The whole-text call reports 512 as its processed length.
  EXPECT_EQ(whole.result.processedLength, 512u);

  std::u16string crossingText;
  while (crossingText.size() < 507) crossingText += u"ab ";
  crossingText += u"a xyzwvu";  // a word from index 509 across index 511
  while (crossingText.size() < 600) crossingText += u" ab";
  CheckRecord crossing = Verify(crossingText, 500);
  EXPECT_EQ(crossing.result.status, StatusUnknownWord);
  EXPECT_EQ(crossing.result.errorOffset, 509u);
  EXPECT_EQ(crossing.result.errorLength, 2u);
  // Only "xy" lies before index 511, hence the length of 2. Starting at 500 gives a processed
  // length of 512 - 500 = 12.
  EXPECT_EQ(crossing.result.processedLength, 12u);
}

TEST_F(CheckEntry, EndBeyondTheTextStopsAtItsEnd) {
  Know({u"amicus"});
  // An end of 400 is past the 10 units of text. "foo" is found at 7 with length 3, and the
  // processed length is 11.
  const CheckRecord record = Verify(u"amicus foo", 0, 400);
  EXPECT_EQ(record.result.errorOffset, 7u);
  EXPECT_EQ(record.result.errorLength, 3u);
  EXPECT_EQ(record.result.processedLength, 11u);
}

TEST_F(CheckEntry, StartAtOrBeyondTheEndFindsNothing) {
  // Each start is at or past the end of the 3-unit text, up to the largest 32-bit value.
  for (std::uint32_t start : {3u, 4u, 511u, 0xFFFFFFFFu}) {
    const CheckRecord record = Verify(u"foo", start, 3);
    EXPECT_EQ(record.result.status, StatusOk) << start;
    EXPECT_EQ(record.result.processedLength, 1u) << start;
    // The error offset keeps the fill pattern, so no error field was written.
    EXPECT_EQ(record.result.errorOffset, kUntouched) << start;
  }
}

TEST_F(CheckEntry, NullSessionIsRefused) {
  const std::u16string text = u"foo";
  CheckInput input{};
  input.text = text.c_str();
  input.length = text.size();
  CheckRecord record;
  const CheckResult before = record.result;
  // A null session gives ErrorNullSession and writes nothing into the record.
  EXPECT_EQ(SpellerCheck(nullptr, CommandVerify, &input, &record.result), ErrorNullSession);
  EXPECT_TRUE(SameBytes(before, record.result));
}

}  // namespace
