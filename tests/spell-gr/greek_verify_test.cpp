// CommandVerify of the Greek SpellerCheck.
#include <gtest/gtest.h>

#include "greek_session_fixture.h"

namespace {

using testing_support::GreekSessionTest;
using testing_support::HostSuggestions;
using testing_support::HostText;

// Written into errorOffset and errorLength before the check. Finding it unchanged afterwards shows
// the check left those fields alone.
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

struct VerifyCase {
  const char* name;
  std::u16string text;
  // For kWhole, the check is given the text size plus 7 instead; for example, "ξψ" gets length 9,
  // so an end past the text must be tolerated.
  std::uintptr_t length;  // the end index the host passes
  std::uint32_t startIndex;
  std::uint32_t status;
  std::uint32_t errorOffset;  // for StatusUnknownWord only
  std::uint32_t errorLength;
};

constexpr std::uintptr_t kWhole = ~std::uintptr_t{0};

// Known: λόγος (oxia ό), ἄνθρωπος, ἀλλ’, καλός.
const VerifyCase kVerifyCases[] = {
    {"BlanksPunctuationDigitsAndLatinOnly", u"  ,.; 1984 -- abc xyz!", kWhole, 0, StatusOk, 0, 0},
    {"EmptyText", u"", kWhole, 0, StatusOk, 0, 0},
    {"KnownWordsOnly", u"λόγος καλός ἄνθρωπος", kWhole, 0, StatusOk, 0, 0},
    {"StopsAtTheFirstUnknownWord", u"λόγος ξψ καλός ωω", kWhole, 0, StatusUnknownWord, 6, 2},
    {"OneLetterWordsNeedNoLookup", u"α β ὁ ῥ", kWhole, 0, StatusOk, 0, 0},
    {"AnoTeleiaEndsAWord", u"λόγος\u0387ξψ", kWhole, 0, StatusUnknownWord, 6, 2},
    {"GreekQuestionMarkEndsAWord", u"καλός\u037Eλόγος\u037E", kWhole, 0, StatusOk, 0, 0},
    {"MiddleDotAndSpacingTonosEndAWord", u"λόγος\u00B7καλός\u0384λόγος", kWhole, 0, StatusOk, 0, 0},
    {"ApostropheBelongsToTheWord", u"ἀλλ\u2019 ἄνθρωπος", kWhole, 0, StatusOk, 0, 0},
    {"ApostropheMakesAnotherWord", u"λόγος\u2019", kWhole, 0, StatusUnknownWord, 0, 6},
    {"SoftHyphenBelongsToTheWord", u"λό\u00ADγος", kWhole, 0, StatusOk, 0, 0},
    {"HyphenMinusSplitsWords", u"λόγος-καλός", kWhole, 0, StatusOk, 0, 0},
    {"MonotonicTonosMatchesOxia", u"λ\u03CCγος", kWhole, 0, StatusOk, 0, 0},
    {"CapitalInitialFoundThroughTheSecondPass", u"Λόγος Ἄνθρωπος", kWhole, 0, StatusOk, 0, 0},
    {"CapitalInsideTheWordIsUnknown", u"λόΓος", kWhole, 0, StatusUnknownWord, 0, 5},
    {"LatinLettersSplitGreekWords", u"λόγοςxκαλός", kWhole, 0, StatusOk, 0, 0},
    {"WordCrossingTheEndIsCutThere", u"λόγοςξ καλός", 5, 0, StatusOk, 0, 0},
    {"WordCutAtTheEndStillChecked", u"λόγοςξψ", 6, 0, StatusUnknownWord, 0, 6},
    {"NothingAfterTheEndIsChecked", u"λόγος ξψ", 6, 0, StatusOk, 0, 0},
    {"StartInsideAWordChecksItsRest", u"ξλόγος", kWhole, 1, StatusOk, 0, 0},
    {"StartBeforeThatWordReportsIt", u"ξλόγος", kWhole, 0, StatusUnknownWord, 0, 6},
    {"StartAtTheEndFindsNoWord", u"ξψ", kWhole, 2, StatusOk, 0, 0},
    {"StartBeyondTheEndFindsNoWord", u"ξψ", kWhole, 40, StatusOk, 0, 0},
    {"EndBeforeTheStartFindsNoWord", u"λόγος ξψ", 3, 6, StatusOk, 0, 0},
};

void PrintTo(const VerifyCase& c, std::ostream* out) { *out << c.name; }

class VerifyTable : public GreekSessionTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyTable, ReportsTheFirstUnknownWordAndAnEmptyList) {
  const VerifyCase& c = GetParam();
  Know({u"λόγος", u"ἄνθρωπος", u"ἀλλ\u2019", u"καλός"});
  const std::uintptr_t length = c.length == kWhole ? c.text.size() + 7 : c.length;
  const HostText text(c.text, length, c.startIndex);
  // The buffer has 8 units and 2 items. A verify writes only a single zero unit into it and no
  // items.
  HostSuggestions host(8, 2);
  host.result.errorOffset = kUntouched;
  host.result.errorLength = kUntouched;

  ASSERT_EQ(Check(CommandVerify, text, host), ErrorNone);

  EXPECT_EQ(host.result.status, c.status);
  if (c.status == StatusUnknownWord) {
    EXPECT_EQ(host.result.errorOffset, c.errorOffset);
    EXPECT_EQ(host.result.errorLength, c.errorLength);
  } else {
    EXPECT_EQ(host.result.errorOffset, kUntouched);
    EXPECT_EQ(host.result.errorLength, kUntouched);
  }
  // A start beyond the text counts as its end.
  const std::size_t start = std::min<std::size_t>(c.startIndex, c.text.size());
  // The expected value depends on the clamped start, not on the length the host passes. "ξλόγος"
  // started at 1 gives 6 - 1 + 1 = 6. "ξψ" started at 40 gives 2 - 2 + 1 = 1. "λόγος ξψ" with
  // length 6 still gives 8 - 0 + 1 = 9.
  EXPECT_EQ(host.result.processedLength, c.text.size() - start + 1);
  EXPECT_EQ(host.result.charsUsed, 1u);
  EXPECT_EQ(host.result.itemCount, 0u);
  EXPECT_EQ(host.Unit(0), 0);
  EXPECT_EQ(host.Unit(1), 0);
  EXPECT_TRUE(host.GuardsIntact());
}

INSTANTIATE_TEST_SUITE_P(GreekVerify, VerifyTable, ::testing::ValuesIn(kVerifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

using GreekVerify = GreekSessionTest;

// With no known words, the one-letter ὁ is skipped, and λόγος is reported at offset 2 with length
// 5.
TEST_F(GreekVerify, SessionWithoutWordsKnowsNoWordOfTwoLetters) {
  HostSuggestions host(2, 0);
  ASSERT_EQ(Check(CommandVerify, HostText(u"ὁ λόγος"), host), ErrorNone);
  EXPECT_EQ(host.result.status, StatusUnknownWord);
  EXPECT_EQ(host.result.errorOffset, 2u);
  EXPECT_EQ(host.result.errorLength, 5u);
}

// After adding the tonos form, both the oxia spelling and the tonos spelling must pass.
TEST_F(GreekVerify, WordAddedWithTonosIsFoundWithOxiaAndTheOtherWayRound) {
  Know({u"καλ\u03CCς"});  // stored in its oxia form
  HostSuggestions host(2, 0);
  ASSERT_EQ(Check(CommandVerify, HostText(u"καλ\u1F79ς καλ\u03CCς"), host), ErrorNone);
  EXPECT_EQ(host.result.status, StatusOk);
}

// 84 copies of "λόγος " make 504 units, and 5 blanks bring the text to 509. ξψ then fills units
// 509 and 510, for 511 in all. All of it is checked, so ξψ is found at 509 and processedLength is
// 511 + 1.
TEST_F(GreekVerify, TextOfExactly511UnitsIsCheckedWhole) {
  Know({u"λόγος"});
  std::u16string text;
  while (text.size() + 6 <= 509) text += u"λόγος ";
  text.resize(509, u' ');
  text += u"ξψ";
  ASSERT_EQ(text.size(), 511u);
  HostSuggestions host(2, 0);
  ASSERT_EQ(Check(CommandVerify, HostText(text), host), ErrorNone);
  EXPECT_EQ(host.result.status, StatusUnknownWord);
  EXPECT_EQ(host.result.errorOffset, 509u);
  EXPECT_EQ(host.result.errorLength, 2u);
  EXPECT_EQ(host.result.processedLength, 512u);
}

// λόγος occupies units 505–509 and ξψ occupies 510–511. Only units 0–510 are checked, so the
// unknown word is cut to λόγοςξ: offset 505, length 6. processedLength is counted from start 3 up
// to unit 511, not up to the text's full 515 units.
TEST_F(GreekVerify, TextBeyond511UnitsIsCheckedUpToItsFirst511) {
  Know({u"λόγος"});
  std::u16string text(505, u' ');
  text += u"λόγοςξψ ξψ";  // the unknown word crosses unit 511
  HostSuggestions host(2, 0);
  ASSERT_EQ(Check(CommandVerify, HostText(text, text.size(), 3), host), ErrorNone);
  EXPECT_EQ(host.result.status, StatusUnknownWord);
  EXPECT_EQ(host.result.errorOffset, 505u);
  EXPECT_EQ(host.result.errorLength, 6u);
  EXPECT_EQ(host.result.processedLength, 511u - 3u + 1u);
}

// A one-unit buffer receives only the terminating zero, and the guard units around it must stay
// unchanged.
TEST_F(GreekVerify, SmallHostBufferGetsOnlyWhatFits) {
  HostSuggestions host(1, 0);
  ASSERT_EQ(Check(CommandVerify, HostText(u"λόγος"), host), ErrorNone);
  EXPECT_EQ(host.Unit(0), 0);
  EXPECT_TRUE(host.GuardsIntact());
}

struct CommandCase {
  std::uint32_t command;
  std::uint32_t result;
};

class OtherCommands : public GreekSessionTest, public ::testing::WithParamInterface<CommandCase> {};

// For each of these commands, the result record must be byte-for-byte the same as before the call,
// and the first buffer unit must still hold the guard value.
TEST_P(OtherCommands, LeaveTheResultAsItWas) {
  HostSuggestions host(8, 2);
  const CheckResult before = host.result;
  EXPECT_EQ(Check(GetParam().command, HostText(u"ξψ"), host), GetParam().result);
  EXPECT_EQ(std::memcmp(&before, &host.result, sizeof before), 0);
  EXPECT_EQ(host.Unit(0), HostSuggestions::kGuardUnit);
}

// Commands 0, 1, 5, 8, 9 and 11 return ErrorNone. Commands 6, 7 and 10 return
// ErrorUnsupportedCommand. In both groups, nothing is written to the result.
INSTANTIATE_TEST_SUITE_P(GreekCheck, OtherCommands,
                         ::testing::Values(CommandCase{0, ErrorNone}, CommandCase{1, ErrorNone},
                                           CommandCase{5, ErrorNone}, CommandCase{8, ErrorNone},
                                           CommandCase{9, ErrorNone}, CommandCase{11, ErrorNone},
                                           CommandCase{6, ErrorUnsupportedCommand},
                                           CommandCase{7, ErrorUnsupportedCommand},
                                           CommandCase{10, ErrorUnsupportedCommand}));

}  // namespace
