// CommandSuggest and CommandSuggestMore of the Greek SpellerCheck.
#include <gtest/gtest.h>

#include <algorithm>

#include "greek_session_fixture.h"
#include "spell-gr/greek_suggest.h"

namespace {

using testing_support::GreekSessionTest;
using testing_support::HostSuggestions;
using testing_support::HostText;
using Words = std::vector<std::u16string>;

constexpr char16_t kOmicronOxia = 0x1F79;

// The lists keep the oxia forms; words typed here with tonos (ό U+03CC) come
// back with oxia (ό U+1F79).
const std::u16string kLogos = u"λ\u1F79γος";
const std::u16string kLogoi = u"λ\u1F79γοι";
const std::u16string kLogon = u"λ\u1F79γον";

struct SuggestCase {
  const char* name;
  Words known;
  std::u16string word;
  Words expected;  // every suggestion of the whole enumeration, in order
};

const SuggestCase kSuggestCases[] = {
    // The oxia letter of the variant table and the tonos letter of the plain
    // one give the same suggestion: offered once, in its oxia form.
    {"TonosAndOxiaEditsGiveOneSuggestion", {u"λόγος"}, u"λογος", {kLogos}},
    {"WordWithoutItsLastLetterOfferedOnce", {u"λόγος"}, u"λόγοςς", {kLogos}},
    {"CapitalInitialFindsTheSmallFormAndKeepsItsCapital", {u"λόγος"}, u"Λογος", {u"Λ\u1F79γος"}},
    {"CapitalInitialOfGreekExtendedKept", {u"ἄνθρωπος"}, u"Ἄνθρωπο", {u"Ἄνθρωπος"}},
    {"LowerCaseWordMayGetACapitalisedForm", {u"Ἀθῆναι"}, u"ἀθῆναι", {u"Ἀθῆναι"}},
    {"AllCapitalWordGetsItsSmallFormWithACapitalInitial", {u"ἀγαθον"}, u"ἈΓΑΘΟΝ", {u"Ἀγαθον"}},
    {"AcuteAfterACircumflexIsNeverOffered", {u"ῆλ\u1F71"}, u"ῆλα", {}},
    {"AcuteWithoutACircumflexIsOffered", {u"ἦλ\u1F71"}, u"ἦλα", {u"ἦλ\u1F71"}},
    {"BlankSplitInsertionWithBothPartsKnown", {u"λόγος", u"καλός"}, u"λόγο καλός", {u"λ\u1F79γος καλ\u1F79ς"}},
    {"BlankSplitNeedsTwoLettersEachSide", {u"ὁ", u"λόγος"}, u"ὁ λόγο", {}},
    {"BlankSplitAfterAReplacedHyphen", {u"λόγος", u"καλός"}, u"λόγος καλό-", {u"λ\u1F79γος καλ\u1F79ς"}},
    {"BlankSplitAfterAnyOtherReplacementRefused", {u"λόγος", u"καλός"}, u"λόγος καλόx", {}},
    // A final numeral sign (U+0374, letter 4) is dropped by the normaliser,
    // so the first substitution already yields the word without its ending.
    {"EveryEditOperationContributes",
     {u"λόγοι", u"λόγο", u"λόγους", u"λγόος"},
     u"λόγος",
     {u"λ\u1F79γο", kLogoi, u"λ\u1F79γους", u"λγ\u1F79ος"}},
    {"EmptyWordGetsSingleLetters", {u"ὦ", u"ὁ"}, u"", {u"ὁ", u"ὦ"}},
};

void PrintTo(const SuggestCase& c, std::ostream* out) { *out << c.name; }

class SuggestTable : public GreekSessionTest, public ::testing::WithParamInterface<SuggestCase> {};

TEST_P(SuggestTable, OffersTheKnownSingleEditsOfTheWord) {
  const SuggestCase& c = GetParam();
  for (const std::u16string& word : c.known) Know({word});
  HostSuggestions host(4096, 64);
  EXPECT_EQ(Suggest(CommandSuggest, c.word, host), c.expected);
  EXPECT_EQ(host.result.status, StatusSuggestionsDone);
}

INSTANTIATE_TEST_SUITE_P(GreekSuggest, SuggestTable, ::testing::ValuesIn(kSuggestCases),
                         [](const auto& info) { return std::string(info.param.name); });

using GreekSuggest = GreekSessionTest;

TEST_F(GreekSuggest, SuggestionUsesTheOxiaLetter) {
  Know({u"λ\u03CCγος"});
  HostSuggestions host(4096, 64);
  const Words words = Suggest(CommandSuggest, u"λογος", host);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0][1], kOmicronOxia);
}

TEST_F(GreekSuggest, WordIsTheFirstLengthUnitsOfTheText) {
  Know({u"λόγος"});
  HostText text(u"λογος καὶ ἄλλα", 5, 9);
  HostSuggestions host(4096, 64);
  ASSERT_EQ(Check(CommandSuggest, text, host), ErrorNone);
  EXPECT_EQ(host.Items(), Words{kLogos});
}

TEST_F(GreekSuggest, LengthBeyondTheTextTakesTheWholeText) {
  Know({u"λόγος"});
  HostText text(u"λογος", 900);
  HostSuggestions host(4096, 64);
  ASSERT_EQ(Check(CommandSuggest, text, host), ErrorNone);
  EXPECT_EQ(host.Items(), Words{kLogos});
}

// λόγοα: the last letter replaced by ι, ν and ς in table order.
class GreekSuggestPortions : public GreekSessionTest {
 protected:
  void SetUp() override {
    GreekSessionTest::SetUp();
    Know({u"λόγοι", u"λόγον", u"λόγος"});
  }
  static constexpr std::int32_t kSigmaFinalLetter = 0x03C2 - 0x0370;
};

TEST_F(GreekSuggestPortions, FullBufferStopsAfterTheCandidateThatDidNotFit) {
  HostSuggestions host(2 * 6 + 6, 64);  // two entries of 5 units and their zeros; the third needs 7 more
  EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", host), (Words{kLogoi, kLogon}));
  EXPECT_EQ(host.result.status, StatusOk);
  EXPECT_EQ(host.result.charsUsed, 12u);
  const SuggestState state = GreekSuggestState();
  EXPECT_EQ(state.SuggestOperation, EditSubstituteVariant);
  EXPECT_EQ(state.SuggestPosition, 0);
  EXPECT_EQ(state.SuggestLetter, kSigmaFinalLetter + 1);

  // The candidate that did not fit is not offered again by the same edit;
  // the plain substitution finds all three later.
  HostSuggestions more(4096, 64);
  EXPECT_EQ(Suggest(CommandSuggestMore, u"λόγοα", more), (Words{kLogoi, kLogon, kLogos}));
  EXPECT_EQ(more.result.status, StatusSuggestionsDone);
}

TEST_F(GreekSuggestPortions, EntryFitsWhenItFillsTheBufferExactly) {
  HostSuggestions host(5 + 2, 64);
  EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", host), Words{kLogoi});
  EXPECT_EQ(host.result.status, StatusOk);
}

TEST_F(GreekSuggestPortions, FullItemArrayStopsWithStatusFull) {
  HostSuggestions host(4096, 1);
  EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", host), Words{kLogoi});
  EXPECT_EQ(host.result.status, StatusSuggestionsFull);
}

TEST_F(GreekSuggestPortions, NoRoomForTheFirstEntryStopsWithStatusFull) {
  for (std::uint32_t capacity : {0u, 1u, 6u}) {
    HostSuggestions host(capacity, 64);
    EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", host), Words{}) << capacity;
    EXPECT_EQ(host.result.status, StatusSuggestionsFull);
    EXPECT_EQ(host.result.charsUsed, 0u);
  }
}

// Each call that runs out of items skips the known candidate that ended it.
TEST_F(GreekSuggestPortions, PortionsResumeAcrossOperations) {
  HostSuggestions whole(4096, 64);
  const Words all = Suggest(CommandSuggest, u"λόγοα", whole);

  Words collected;
  for (std::uint32_t command = CommandSuggest;; command = CommandSuggestMore) {
    HostSuggestions host(4096, 1);
    const Words portion = Suggest(command, u"λόγοα", host);
    collected.insert(collected.end(), portion.begin(), portion.end());
    if (host.result.status == StatusSuggestionsDone) break;
  }
  EXPECT_EQ(all, (Words{kLogoi, kLogon, kLogos}));
  EXPECT_EQ(collected, (Words{kLogoi, kLogos, kLogon}));
}

TEST_F(GreekSuggestPortions, AfterTheEndSuggestMoreReportsDoneAtOnce) {
  HostSuggestions first(4096, 64);
  Suggest(CommandSuggest, u"λόγοα", first);
  ASSERT_EQ(first.result.status, StatusSuggestionsDone);

  HostSuggestions more(4096, 64);
  EXPECT_EQ(Suggest(CommandSuggestMore, u"λόγοα", more), Words{});
  EXPECT_EQ(more.result.status, StatusSuggestionsDone);
  EXPECT_EQ(more.result.itemCount, 0u);
  EXPECT_EQ(more.result.charsUsed, 0u);

  HostSuggestions again(4096, 64);
  EXPECT_EQ(Suggest(CommandSuggest, u"λόγοα", again).size(), 3u);
}

// A word of 511 units: substitutions at its end, and insertions that make
// candidates of 512 units, which no list can hold.
TEST_F(GreekSuggest, LongestWordStaysWithinTheBuffers) {
  const std::u16string stem(510, u'λ');
  const std::u16string word = stem + u'α';
  Know({stem + u'ι', stem + u'ν', stem.substr(1) + u"αλ"});
  const HostText text(word);

  HostSuggestions first(4096, 1);
  ASSERT_EQ(Check(CommandSuggest, text, first), ErrorNone);
  EXPECT_EQ(first.Items(), Words{stem + u'ι'});
  EXPECT_EQ(first.result.status, StatusSuggestionsFull);
  EXPECT_TRUE(first.GuardsIntact());

  GreekSuggestState() = SuggestState{EditInsert, 511, 0};
  HostSuggestions rest(4096, 4);
  ASSERT_EQ(Check(CommandSuggestMore, text, rest), ErrorNone);
  EXPECT_EQ(rest.Items(), Words{stem.substr(1) + u"αλ"});
  EXPECT_EQ(rest.result.status, StatusSuggestionsDone);
  EXPECT_TRUE(rest.GuardsIntact());
}

}  // namespace
