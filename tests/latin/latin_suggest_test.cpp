#include "latin/latin_suggest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/host_lex_open.h"
#include "../common/host_suggestions.h"
#include "latin_lex_fixture.h"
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

// A main lexicon that holds words ending in -que, -ve or -ne but not their
// stems, and a few stems that take an enclitic.
class LatinSuggestEncliticLookalikes : public LatinSuggestTest {
 protected:
  void SetUp() override {
    LatinSuggestTest::SetUp();
    const std::u16string path = testing_support::LatinLex(u"enclitic_lookalikes.LEX");
    ASSERT_EQ(testing_support::OpenLex(session_, path, LexTypeMain, LatinLanguageId).result, ErrorNone);
  }

  // The word and the suggestions expected for it, in lower case, with a
  // capital initial and in capitals.
  void ExpectInEveryCase(std::u16string_view word, const Items& expected) {
    for (const LetterCase letterCase : {LowerCase, CapitalInitial, AllCapitals}) {
      Items cased;
      for (const std::u16string& item : expected) cased.push_back(InCase(item, letterCase));
      const std::u16string casedWord = InCase(word, letterCase);
      EXPECT_EQ(Suggestions(casedWord), cased) << std::string(casedWord.begin(), casedWord.end());
    }
  }

 private:
  enum LetterCase { LowerCase, CapitalInitial, AllCapitals };

  // `word` is lower-case ASCII.
  static std::u16string InCase(std::u16string_view word, LetterCase letterCase) {
    std::u16string text(word);
    const std::size_t raised = letterCase == AllCapitals ? text.size() : letterCase == CapitalInitial ? 1 : 0;
    for (std::size_t i = 0; i < raised && i < text.size(); ++i) text[i] = static_cast<char16_t>(text[i] - u'a' + u'A');
    return text;
  }
};

struct MisspeltCase {
  std::u16string_view misspelt;
  Items expected;
};

// Words whose last letters read as an enclitic but whose rest is no word are
// known whole, as verification finds them. The edits avoid the ending's own
// letters, whose capital forms escape the cut.
TEST_F(LatinSuggestEncliticLookalikes, WordKnownWholeIsSuggestedUnchanged) {
  const MisspeltCase cases[] = {
      {u"bne", {u"bene"}},
      {u"pane", {u"paene"}},
      // The inserted e makes "omne" + "ne", which the cut found before.
      {u"omnne", {u"omne", u"omnene"}},
      {u"mave", {u"nave"}},
      {u"garve", {u"grave"}},
      {u"brve", {u"breve"}},
      {u"uque", {u"usque"}},
      {u"unduque", {u"undique"}},
      {u"nmine", {u"nomine"}},
      {u"hmoine", {u"homine"}},
      {u"ordne", {u"ordine"}},
      {u"vergine", {u"virgine"}},
      {u"karmine", {u"carmine"}},
      {u"origne", {u"origine"}},
  };
  for (const MisspeltCase& c : cases) ExpectInEveryCase(c.misspelt, c.expected);
}

// What the cut alone found stays as it was, in the same order.
TEST_F(LatinSuggestEncliticLookalikes, StemKnownThroughACutKeepsItsSuggestions) {
  const MisspeltCase cases[] = {
      {u"popolusque", {u"populusque"}},
      {u"populuxque", {u"populumque", u"populusque"}},
      {u"amixusve", {u"amicusve"}},
      {u"bomaneque", {u"bonaneque"}},
      {u"populusqe", {u"populusne", u"populusve", u"populusque"}},
      {u"populusvne", {u"populusne", u"populusve"}},
      // "itaque" is known whole and as "ita" + "que": one entry.
      {u"itaqe", {u"itane", u"itave", u"itaque"}},
  };
  for (const MisspeltCase& c : cases) ExpectInEveryCase(c.misspelt, c.expected);
}

}  // namespace
