#include "latin/latin_suggest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/host_suggestions.h"
#include "latin_session_fixture.h"

namespace {

using testing_support::HostSuggestions;

constexpr std::uintptr_t kWordAlone = UINTPTR_MAX - 1;

class LatinSuggestTest : public testing_support::LatinSessionTest {
 protected:
  // One suggestion call; the host's text is `text`, of which the first
  // `length` characters are the word (all of them by default).
  void Run(std::u16string_view text, std::uint32_t command, HostSuggestions& host,
           std::uintptr_t length = kWordAlone) {
    const std::u16string zeroEnded(text);
    CheckInput input{};
    input.text = zeroEnded.c_str();
    input.length = length == kWordAlone ? text.size() : length;
    input.startIndex = 0xFFFF;  // not read by the suggestion commands
    ASSERT_EQ(SpellerCheck(session_, command, &input, &host.result), ErrorNone);
    ASSERT_TRUE(host.GuardsIntact());
    ASSERT_TRUE(host.LaidOutInOrder());
  }

  // A whole enumeration in one roomy call.
  std::vector<std::u16string> Suggestions(std::u16string_view word, std::uintptr_t length = kWordAlone) {
    HostSuggestions host(4096, 256);
    Run(word, CommandSuggest, host, length);
    EXPECT_EQ(host.result.status, StatusSuggestionsDone);
    return host.Items();
  }

  void SetOptions(std::uint32_t optionBits) { ASSERT_EQ(SpellerSetOptions(session_, 0, optionBits), ErrorNone); }
};

using Items = std::vector<std::u16string>;

TEST_F(LatinSuggestTest, LastLetterIsReplacedFirstAndTheInitialCapitalIsKept) {
  Know({u"amicus", u"amicum"});
  EXPECT_EQ(Suggestions(u"amicux"), (Items{u"amicum", u"amicus"}));  // one entry each, whatever edits repeat them
  EXPECT_EQ(Suggestions(u"Amicux"), (Items{u"Amicum", u"Amicus"}));
}

TEST_F(LatinSuggestTest, WordInCapitalsIsLoweredForTheEditsAndAnsweredInCapitals) {
  Know({u"amicus"});
  EXPECT_EQ(Suggestions(u"AMICVS"), Items{u"AMICUS"});
  EXPECT_EQ(Suggestions(u"AMIXUSQUE"), Items{u"AMICUSQUE"});
  // Left in capitals, the word's -QUE is not an enclitic.
  SetOptions(OptionIgnoreAllCaps);
  EXPECT_EQ(Suggestions(u"AMIXUSQUE"), Items{});
}

TEST_F(LatinSuggestTest, WholeWordVariantsUndoLigaturesAndReadRnAsM) {
  Know({u"caeli", u"mare"});
  EXPECT_EQ(Suggestions(u"c\u00E6li"), Items{u"caeli"});
  EXPECT_EQ(Suggestions(u"rnare"), Items{u"mare"});
}

TEST_F(LatinSuggestTest, EncliticIsCutForTheLookupAndPutBack) {
  Know({u"amicus"});
  EXPECT_EQ(Suggestions(u"amixusque"), Items{u"amicusque"});
  EXPECT_EQ(Suggestions(u"amixusve"), Items{u"amicusve"});
}

TEST_F(LatinSuggestTest, LigaturesComeBackAsTheirOwnCharacters) {
  Know({u"c\u0153lum"});
  EXPECT_EQ(Suggestions(u"c\u0153lun"), Items{u"c\u0153lum"});
  EXPECT_EQ(Suggestions(u"C\u0152LUN"), Items{u"C\u0152LUM"});
}

TEST_F(LatinSuggestTest, TheWordIsTheTextUpToLengthAndNeverBeyondItsEnd) {
  Know({u"amicus"});
  struct Case {
    const char* what;
    std::u16string_view text;
    std::uintptr_t length;
    Items expected;
  };
  const Case cases[] = {
      {"word alone", u"amicux", 6, {u"amicus"}},
      {"word followed by text", u"amicux est", 6, {u"amicus"}},
      {"length cuts the word", u"amicux", 3, {}},
      {"length beyond the text", u"amicux", 7, {u"amicus"}},
      {"length above 511", u"amicux", 1000, {u"amicus"}},
      {"length that wraps in 16 bits", u"amicux", 0x10003, {u"amicus"}},
      {"largest length", u"amicux", UINTPTR_MAX, {u"amicus"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Suggestions(c.text, c.length), c.expected) << c.what;
}

TEST_F(LatinSuggestTest, LongestWordIsEditedWithinItsArrays) {
  // Insertions make candidates of 512 characters, one more than any list holds.
  const std::u16string known(510, u'a');
  Know({known});
  EXPECT_EQ(Suggestions(std::u16string(511, u'a')), Items{known});
}

TEST_F(LatinSuggestTest, NoKnownCandidateRunsTheWholeEnumerationAndWritesOnlyTheEmptyList) {
  HostSuggestions host(64, 8);
  Run(u"zzqzz", CommandSuggest, host);
  EXPECT_EQ(host.result.status, StatusSuggestionsDone);
  EXPECT_EQ(host.result.itemCount, 0u);
  EXPECT_EQ(host.result.charsUsed, 0u);
  EXPECT_EQ(host.Unit(0), 0);
  EXPECT_EQ(host.Unit(1), HostSuggestions::kGuardUnit);
  EXPECT_EQ(latinSuggestState.SuggestOperation, -1);
}

TEST_F(LatinSuggestTest, NoRoomAtAllWritesNothingAndReportsFull) {
  Know({u"amicus"});
  HostSuggestions noBuffer(0, 8);
  Run(u"amicux", CommandSuggest, noBuffer);
  EXPECT_EQ(noBuffer.result.status, StatusSuggestionsFull);
  EXPECT_EQ(noBuffer.result.itemCount, 0u);
  EXPECT_EQ(noBuffer.result.charsUsed, 0u);
  EXPECT_EQ(noBuffer.Unit(0), HostSuggestions::kGuardUnit);

  HostSuggestions noItems(64, 0);
  Run(u"amicux", CommandSuggest, noItems);
  EXPECT_EQ(noItems.result.status, StatusSuggestionsFull);
  EXPECT_EQ(noItems.result.itemCount, 0u);
}

TEST_F(LatinSuggestTest, SuggestMoreContinuesAfterTheCandidateThatDidNotFit) {
  Know({u"amicus", u"amicum"});
  std::vector<Items> perCall;
  std::vector<std::uint32_t> statuses;
  std::uint32_t command = CommandSuggest;
  for (int call = 0; call < 6 && (statuses.empty() || statuses.back() != StatusSuggestionsDone); ++call) {
    HostSuggestions host(8, 8);  // one six-letter entry
    Run(u"amicux", command, host);
    Verify(u"amicux est");  // verification leaves the enumeration where it is
    perCall.push_back(host.Items());
    statuses.push_back(host.result.status);
    command = CommandSuggestMore;
  }
  // The last letter is replaced by m, s, M and S in the first two operations
  // (the lookup lowers every letter after the first): each call takes
  // "amicum" and stops at the "amicus" that follows, which is not offered again.
  EXPECT_EQ(perCall, (std::vector<Items>{{u"amicum"}, {u"amicum"}, {u"amicum"}, {u"amicum"}, {}}));
  EXPECT_EQ(statuses,
            (std::vector<std::uint32_t>{StatusOk, StatusOk, StatusOk, StatusOk, StatusSuggestionsDone}));

  HostSuggestions after(64, 8);
  Run(u"amicux", CommandSuggestMore, after);
  EXPECT_EQ(after.result.status, StatusSuggestionsDone);
  EXPECT_EQ(after.result.itemCount, 0u);
  EXPECT_EQ(Suggestions(u"amicux"), (Items{u"amicum", u"amicus"}));
}

TEST_F(LatinSuggestTest, SuggestMoreBeforeAnySuggestRunsTheSwapsAlone) {
  Know({u"mare", u"amicus"});
  const SuggestState saved = latinSuggestState;
  for (const auto& [word, expected] : {std::pair<std::u16string_view, Items>{u"maer", {u"mare"}},
                                       std::pair<std::u16string_view, Items>{u"amicux", {}}}) {
    latinSuggestState = SuggestState{};  // as the library is loaded
    HostSuggestions host(64, 8);
    Run(word, CommandSuggestMore, host);
    EXPECT_EQ(host.Items(), expected);
    EXPECT_EQ(host.result.status, StatusSuggestionsDone);
  }
  latinSuggestState = saved;
}

}  // namespace
