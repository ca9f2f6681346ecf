/*
 * Tests the edit enumeration that produces suggestion candidates: RunSuggestCall walks five edit
 * operations, numbered 4 down to 0, over each position of the word and each table letter, and
 * hands every candidate to the rules' Test, whose verdict adds it, moves on or stops the call.
 * SuggestState holds operation, position and letter between calls, so CommandSuggestMore resumes
 * where the previous call stopped while a new CommandSuggest starts over. FakeRules stands in for
 * a language library, and HostSuggestions supplies the host's result buffer with guards around it.
 */
#include "engine/suggest_enumeration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../common/host_suggestions.h"

namespace {

using testing_support::HostSuggestions;

// One record for each candidate Test saw, compared field by field.
struct Seen {
  std::int32_t operation;
  std::int32_t position;
  std::int32_t letter;
  std::u16string candidate;
  bool operator==(const Seen&) const = default;
};

// Lets gtest print a Seen in failure messages; each unit is cut to a char, which suits the ASCII
// words used here.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "(" << seen.operation << "," << seen.position << "," << seen.letter << ") \""
       << std::string(seen.candidate.begin(), seen.candidate.end()) << "\"";
}

// A library in miniature: a letter table, an upper-cased whole word as the
// first variant of letter 0, and a set of known words. Every candidate that
// reaches Test is recorded.
struct FakeRules {
  using Char = char16_t;

  // Two letters, so every letter loop runs over indexes 0 and 1.
  std::u16string table = u"xy";
  std::set<std::u16string> known;
  SuggestionBuffer* buffer = nullptr;
  std::vector<Seen> seen;

  std::int32_t TableLetters() const { return static_cast<std::int32_t>(table.size()); }
  Char Letter(SuggestEdit, std::int32_t letter) const { return table[letter]; }

  // Only letter 0 gives a variant: the word with each unit shifted from lower to upper case, so
  // "ab" becomes "AB"; the result is whatever Copy reports.
  bool MakeFirstCharacterVariant(std::span<const Char> word, std::int32_t letter, EditCandidate<Char>& candidate) {
    if (letter != 0) return false;
    std::u16string upper(word.begin(), word.end());
    for (char16_t& unit : upper) unit = static_cast<char16_t>(unit - u'a' + u'A');
    return candidate.Copy(upper);
  }

  // Unknown words move on; a known word that does not fit stops the call, one already in the
  // buffer is skipped, and any other is added.
  CandidateVerdict Test(const SuggestSlot& slot, EditCandidate<Char>& candidate) {
    const std::u16string text(candidate.Data(), candidate.Length());
    seen.push_back({slot.operation, slot.position, slot.letter, text});
    if (!known.contains(text)) return CandidateVerdict::NextLetter;
    if (!buffer->HasRoomFor(text.size())) return CandidateVerdict::Stop;
    // The buffer's entries lie end to end, each ended by a zero unit, and the walk goes on until
    // nothing is left.
    for (std::u16string_view entry = buffer->Entries(); !entry.empty();) {
      const std::u16string_view listed = entry.substr(0, entry.find(u'\0'));
      if (listed == text) return CandidateVerdict::NextLetter;
      entry.remove_prefix(listed.size() + 1);
    }
    buffer->Add(text);
    return CandidateVerdict::NextLetter;
  }
};

// One suggestion call, as a library makes it.
void Call(SuggestState& state, std::uint32_t command, std::u16string_view word, FakeRules& rules,
          HostSuggestions& host) {
  // The command is applied to the state before the buffer is built on the host's result, and the
  // rules see the buffer only during this call.
  BeginSuggestCommand(state, command);
  SuggestionBuffer buffer(host.result);
  rules.buffer = &buffer;
  RunSuggestCall(state, std::span<const char16_t>(word.data(), word.size()), rules, buffer);
  rules.buffer = nullptr;
}

TEST(SuggestEnumeration, VisitsEverySlotOfAllFiveOperationsInOrder) {
  // Positions run 0 to 2 for the two-unit "ab": insertion gives 3 positions times 2 letters, 6
  // candidates, while deletion and swap try only letter 0.
  const std::vector<Seen> expected = {
      {4, 0, 0, u"ax"}, {4, 0, 1, u"ay"},   // last character replaced
      {4, 1, 0, u"AB"},                     // the first-character variant; letter 1 gives none
      {4, 2, 0, u"ab"}, {4, 2, 1, u"ab"},   // the word itself
      {3, 0, 0, u"ax"}, {3, 0, 1, u"ay"}, {3, 1, 0, u"xb"}, {3, 1, 1, u"yb"},
      {3, 2, 0, u"ab"}, {3, 2, 1, u"ab"},
      {2, 0, 0, u"b"},  {2, 1, 0, u"a"},    {2, 2, 0, u"a"},
      {1, 0, 0, u"xab"}, {1, 0, 1, u"yab"}, {1, 1, 0, u"axb"}, {1, 1, 1, u"ayb"},
      {1, 2, 0, u"abx"}, {1, 2, 1, u"aby"},
      {0, 1, 0, u"ba"}, {0, 2, 0, u"a"},    // position 0 is empty and skipped
  };
  SuggestState state;
  FakeRules rules;
  HostSuggestions host(64, 8);
  Call(state, CommandSuggest, u"ab", rules, host);

  EXPECT_EQ(rules.seen, expected);
  EXPECT_EQ(host.result.status, StatusSuggestionsDone);
  EXPECT_EQ(host.result.itemCount, 0u);
  EXPECT_EQ(host.result.charsUsed, 0u);
  EXPECT_EQ(host.Unit(0), 0);
  // With no known words nothing is added, the call ends Done and the state's operation is left at
  // -1.
  EXPECT_EQ(state.SuggestOperation, -1);
  EXPECT_TRUE(host.GuardsIntact());
}

TEST(SuggestEnumeration, EmptyWordOffersOnlyInsertions) {
  SuggestState state;
  FakeRules rules;
  HostSuggestions host(64, 8);
  Call(state, CommandSuggest, u"", rules, host);
  // An empty word has only position 0, where each of the two letters is inserted.
  EXPECT_EQ(rules.seen, (std::vector<Seen>{{1, 0, 0, u"x"}, {1, 0, 1, u"y"}}));
  EXPECT_EQ(host.result.status, StatusSuggestionsDone);
}

TEST(SuggestEnumeration, SuggestMoreBeforeAnySuggestRunsSwapsOnly) {
  SuggestState state;  // as the library is loaded
  FakeRules rules;
  HostSuggestions host(64, 8);
  Call(state, CommandSuggestMore, u"ab", rules, host);
  // A state as loaded starts at operation 0, the swaps.
  EXPECT_EQ(rules.seen, (std::vector<Seen>{{0, 1, 0, u"ba"}, {0, 2, 0, u"a"}}));
}

TEST(SuggestEnumeration, StoredPositionBeyondTheWordMovesToTheNextOperation) {
  SuggestState state{EditDelete, 7, 0};  // left by a longer word
  FakeRules rules;
  HostSuggestions host(64, 8);
  Call(state, CommandSuggestMore, u"ab", rules, host);
  ASSERT_FALSE(rules.seen.empty());
  // Deletion at position 7 is past "ab", so the call begins with insertion at position 0.
  EXPECT_EQ(rules.seen.front(), (Seen{1, 0, 0, u"xab"}));
}

TEST(SuggestEnumeration, StopLeavesTheStateOnTheSlotAfterTheOneThatDidNotFit) {
  SuggestState state;
  FakeRules rules;
  rules.known = {u"ax", u"ay"};
  // Room for one item: "ax" is added and "ay" then stops the call.
  HostSuggestions first(64, 1);
  Call(state, CommandSuggest, u"ab", rules, first);
  EXPECT_EQ(first.Items(), std::vector<std::u16string>{u"ax"});
  EXPECT_EQ(first.result.status, StatusSuggestionsFull);
  EXPECT_EQ(state.SuggestOperation, EditSubstituteVariant);
  EXPECT_EQ(state.SuggestPosition, 0);
  EXPECT_EQ(state.SuggestLetter, 2);  // past the table: the next call starts at position 1

  rules.seen.clear();
  HostSuggestions second(64, 1);
  Call(state, CommandSuggestMore, u"ab", rules, second);
  ASSERT_FALSE(rules.seen.empty());
  // Resuming passes over both the candidate that did not fit and the rest of position 0.
  EXPECT_EQ(rules.seen.front(), (Seen{4, 1, 0, u"AB"}));
  // "ax" from EditSubstitute fits this time; "ay" then stops the call.
  EXPECT_EQ(second.Items(), std::vector<std::u16string>{u"ax"});
  EXPECT_EQ(state.SuggestOperation, EditSubstitute);
  EXPECT_EQ(state.SuggestLetter, 2);
}

TEST(SuggestEnumeration, SuggestMoreHandsOutTheRestExceptWhatDidNotFitAtEachStop) {
  FakeRules rules;
  rules.known = {u"ay", u"xb", u"b", u"axb", u"ba"};
  SuggestState state;
  // With ample room all five known words come back in enumeration order.
  HostSuggestions whole(256, 64);
  Call(state, CommandSuggest, u"ab", rules, whole);
  const std::vector<std::u16string> all = {u"ay", u"xb", u"b", u"axb", u"ba"};
  ASSERT_EQ(whole.Items(), all);

  // Five units hold one entry of up to three letters: each call returns one
  // and stops at the next known candidate, which is not offered again (the
  // second "ay", "b" and "ba").
  std::vector<std::u16string> handedOut;
  std::vector<std::uint32_t> statuses;
  std::uint32_t command = CommandSuggest;
  // At most eight calls, until one reports Done; the first uses CommandSuggest and the rest
  // CommandSuggestMore.
  for (int call = 0; call < 8 && (statuses.empty() || statuses.back() != StatusSuggestionsDone); ++call) {
    HostSuggestions host(5, 64);
    Call(state, command, u"ab", rules, host);
    command = CommandSuggestMore;
    ASSERT_TRUE(host.GuardsIntact());
    // After each call the host buffer's guards must be intact and its entries laid out in order.
    ASSERT_TRUE(host.LaidOutInOrder());
    for (const std::u16string& entry : host.Items()) handedOut.push_back(entry);
    statuses.push_back(host.result.status);
  }
  EXPECT_EQ(handedOut, (std::vector<std::u16string>{u"ay", u"xb", u"axb"}));
  EXPECT_EQ(statuses, (std::vector<std::uint32_t>{StatusOk, StatusOk, StatusOk, StatusSuggestionsDone}));

  HostSuggestions after(64, 8);
  // Once Done, a further SuggestMore adds no items and leaves a zero unit at the start.
  Call(state, CommandSuggestMore, u"ab", rules, after);
  EXPECT_EQ(after.result.status, StatusSuggestionsDone);
  EXPECT_EQ(after.result.itemCount, 0u);
  EXPECT_EQ(after.result.charsUsed, 0u);
  EXPECT_EQ(after.Unit(0), 0);

  HostSuggestions again(256, 64);
  // A new CommandSuggest starts over and finds all five again.
  Call(state, CommandSuggest, u"ab", rules, again);
  EXPECT_EQ(again.Items(), all);
}

}  // namespace
