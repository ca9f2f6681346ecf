/*
 * Tests the session's table of word lists: AddDictionary appends lists up to kMaxDictionaries,
 * LookupWideWord and LookupWord walk the table to decide whether a word is known, CloseDictionary
 * and CloseDictionaryAt close single entries, and UdrTypeToIndex and ListForLexiconId turn ids
 * into table indexes. The SessionTable fixture owns a fresh live session and every FakeList it
 * registers, so the raw pointers in the table stay valid for the whole test. A lookup returns 0
 * for a known word and 1 for an unknown one.
 */
#include "engine/session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_list.h"

namespace {

using testing_support::FakeList;

// The two strings differ only in their first unit; PassOneLowersTheFirstLetter expects pass 1 to
// turn the first into the second.
constexpr char16_t kAnthroposCapital[] = u"\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2";
constexpr char16_t kAnthroposSmall[] = u"\u1F04\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2";

// A live session whose table the test fills; it owns its lists.
class SessionTable : public ::testing::Test {
 protected:
  // Marked live because CloseDictionary closes nothing while live, as
  // CloseDictionaryClosesNothingWhileLive shows.
  SessionTable() { session_->live = 1; }

  // Each list gets the label "list" and the given words, and AddDictionary must return 1. The list
  // sits behind a unique_ptr, so the returned reference survives growth of lists_, and while every
  // Add succeeds lists_[i] is table entry i.
  FakeList& Add(std::uint16_t type, std::vector<std::u16string> words = {}) {
    lists_.push_back(std::make_unique<FakeList>(type, u"list"));
    lists_.back()->wordSet.insert(words.begin(), words.end());
    EXPECT_EQ(AddDictionary(session_.get(), lists_.back().get()), 1);
    return *lists_.back();
  }

  // The three session lists of a fresh session, empty.
  void AddSessionLists() {
    Add(TypeChangeOnce);
    Add(TypeChangeAlways);
    Add(TypeIgnoreAlways);
  }

  // The output starts as four 'x' units, and the checks below demand that the call writes one zero
  // unit and nothing after it.
  int LookUp(const std::u16string& word, int pass = 0) {
    char16_t out[4] = {u'x', u'x', u'x', u'x'};
    const int result = LookupWideWord(session_.get(), word.c_str(), out, static_cast<std::uint16_t>(word.size()), pass);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], u'x');  // one zero unit, nothing more
    return result;
  }

  std::unique_ptr<spellsession> session_ = std::make_unique<spellsession>();
  std::vector<std::unique_ptr<FakeList>> lists_;
};

TEST_F(SessionTable, AddDictionaryAppendsUpTo128Lists) {
  for (int i = 0; i < kMaxDictionaries; ++i) Add(TypeUserLexicon);
  EXPECT_EQ(session_->dictionaryCount, kMaxDictionaries);
  EXPECT_EQ(session_->dictionaries[5], lists_[5].get());

  FakeList extra(TypeUserLexicon, u"extra");
  EXPECT_EQ(AddDictionary(session_.get(), &extra), 0);
  EXPECT_EQ(session_->dictionaryCount, kMaxDictionaries);
}

TEST_F(SessionTable, AddDictionaryRefusesANullList) {
  EXPECT_EQ(AddDictionary(session_.get(), nullptr), 0);
  EXPECT_EQ(session_->dictionaryCount, 0);
}

TEST_F(SessionTable, LookupWideWordAsksEveryOpenList) {
  AddSessionLists();
  Add(TypeMainLexicon, {u"rosa"});
  Add(TypeUserLexicon, {u"Quenvarlisk"});
  EXPECT_EQ(LookUp(u"rosa"), 0);
  EXPECT_EQ(LookUp(u"Quenvarlisk"), 0);
  EXPECT_EQ(LookUp(u"rosam"), 1);
}

TEST_F(SessionTable, LookupWideWordKnowsAWordOfIgnoreAlways) {
  AddSessionLists();
  lists_[2]->wordSet.insert(u"xyzzy");
  EXPECT_EQ(LookUp(u"xyzzy"), 0);
}

TEST_F(SessionTable, LookupWideWordSkipsClosedLists) {
  AddSessionLists();
  Add(TypeClosed, {u"rosa"});
  EXPECT_EQ(LookUp(u"rosa"), 1);
}

TEST_F(SessionTable, ChangeEntriesMakeNoWordKnown) {
  AddSessionLists();
  // The ChangeAlways list at index 1 holds the single entry "teh the", yet looking up "teh" still
  // returns 1.
  lists_[1]->wordSet.insert(u"teh the");
  EXPECT_EQ(LookUp(u"teh"), 1);
}

TEST_F(SessionTable, SecondaryLexiconAnswersOnlyWithItsOption) {
  // A secondary lexicon answers only when OptionSecondaryLexicons is set, while a user lexicon
  // answers either way in this wide walk, unlike the narrow one below.
  const struct {
    std::uint16_t type;
    std::uint32_t options;
    int expected;
  } cases[] = {
      {TypeSecondaryLexicon, 0, 1},
      {TypeSecondaryLexicon, OptionSecondaryLexicons, 0},
      {TypeUserLexicon, 0, 0},
      {TypeUserLexicon, OptionSecondaryLexicons, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " options " << c.options);
    session_ = std::make_unique<spellsession>();
    lists_.clear();
    Add(c.type, {u"rosa"});
    session_->optionBits = c.options;
    EXPECT_EQ(LookUp(u"rosa"), c.expected);
  }
}

TEST_F(SessionTable, PassOneLowersTheFirstLetter) {
  AddSessionLists();
  Add(TypeUserLexicon, {kAnthroposSmall});
  // Pass 0 compares the word as given, so the capital form misses the small entry; pass 1 lowers
  // the first letter and finds it.
  EXPECT_EQ(LookUp(kAnthroposCapital, 0), 1);
  EXPECT_EQ(LookUp(kAnthroposCapital, 1), 0);
  EXPECT_EQ(LookUp(kAnthroposSmall, 0), 0);
}

TEST_F(SessionTable, LookupWideWordTakesOnlyLengthUnits) {
  Add(TypeUserLexicon, {u"rosa"});
  char16_t out[1];
  // The length argument bounds the word: 4 units of "rosa rubra" give "rosa" (known, 0) and 3
  // units give "ros" (unknown, 1).
  EXPECT_EQ(LookupWideWord(session_.get(), u"rosa rubra", out, 4, 0), 0);
  EXPECT_EQ(LookupWideWord(session_.get(), u"rosa rubra", out, 3, 0), 1);
}

TEST_F(SessionTable, LookupWideWordFindsNoWordTooLongForAList) {
  Add(TypeUserLexicon, {u""});
  const std::u16string tooLong(600, u'a');
  EXPECT_EQ(LookUp(tooLong), 1);
}

// The narrow walk tests the 0x02 bit of the type word, which user lexicons
// (0x42) carry as well as secondary ones.
TEST_F(SessionTable, LookupWordAsksListsWithTheSecondaryBitOnlyWithItsOption) {
  // Here user lexicons need the option just as secondary ones do, main and IgnoreAlways lists
  // answer without it, and a closed list does not answer even with it.
  const struct {
    std::uint16_t type;
    std::uint32_t options;
    int expected;
  } cases[] = {
      {TypeSecondaryLexicon, 0, 1}, {TypeSecondaryLexicon, OptionSecondaryLexicons, 0},
      {TypeUserLexicon, 0, 1},      {TypeUserLexicon, OptionSecondaryLexicons, 0},
      {TypeMainLexicon, 0, 0},      {TypeIgnoreAlways, 0, 0},
      {TypeClosed, OptionSecondaryLexicons, 1},
  };
  const auto word = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " options " << c.options);
    session_ = std::make_unique<spellsession>();
    lists_.clear();
    Add(c.type, {u"rosa"});
    session_->optionBits = c.options;
    unsigned char out[2] = {'x', 'x'};
    EXPECT_EQ(LookupWord(session_.get(), word("rosa"), out, 4, 0), c.expected);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 'x');
  }
}

TEST_F(SessionTable, CloseDictionaryClosesNothingWhileLive) {
  FakeList& list = Add(TypeUserLexicon);
  EXPECT_EQ(CloseDictionary(session_.get(), 0, 0), 0u);
  EXPECT_EQ(list.typeWord, TypeUserLexicon);

  // Once not live, the close reaches the list: the flag arrives as lastCloseFlag and the list's
  // failure code comes back unchanged.
  session_->live = 0;
  list.closeResult = ErrorFileSave;
  EXPECT_EQ(CloseDictionary(session_.get(), 0, 7), static_cast<std::uint32_t>(ErrorFileSave));
  EXPECT_EQ(list.lastCloseFlag, 7u);
}

TEST_F(SessionTable, CloseDictionaryAtClosesTheListAtTheIndexWithFlagZero) {
  Add(TypeUserLexicon);
  FakeList& second = Add(TypeUserLexicon);
  second.lastCloseFlag = 9;
  session_->live = 0;
  const std::uint16_t index = 1;
  EXPECT_EQ(CloseDictionaryAt(session_.get(), &index), 0u);
  EXPECT_EQ(second.typeWord, TypeClosed);
  EXPECT_EQ(second.lastCloseFlag, 0u);
  EXPECT_EQ(lists_[0]->typeWord, TypeUserLexicon);
}

TEST_F(SessionTable, CloseDictionaryPastTheTableClosesNothing) {
  Add(TypeUserLexicon);
  session_->live = 0;
  EXPECT_EQ(CloseDictionary(session_.get(), 1, 0), 0u);
  EXPECT_EQ(CloseDictionary(session_.get(), 0xFFFF, 0), 0u);
}

TEST(UdrTypeToIndex, KindsThreeAndUpCountFromChangeAlways) {
  const struct {
    std::uint32_t udrType;
    std::uint16_t index;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 3}, {0xFFFF, 0xFFFD}, {0x10003, 1}, {0x10000, 0}};
  // Kinds 0 to 2 keep their value and kinds 3 and up become kind minus 2 (5 gives 3, 0xFFFF gives
  // 0xFFFD); only the low 16 bits count, so 0x10003 gives 1.
  for (const auto& c : cases) EXPECT_EQ(UdrTypeToIndex(c.udrType), c.index) << std::hex << c.udrType;
}

TEST_F(SessionTable, ListForLexiconIdUsesTheLowSixteenBits) {
  AddSessionLists();
  // Ids 2 and 0x10002 share their low 16 bits and both name index 2; 3 is past the three-entry
  // table and gives null, as do kNoLexiconId and a null session.
  EXPECT_EQ(ListForLexiconId(session_.get(), 2), lists_[2].get());
  EXPECT_EQ(ListForLexiconId(session_.get(), 0x10002), lists_[2].get());
  EXPECT_EQ(ListForLexiconId(session_.get(), 3), nullptr);
  EXPECT_EQ(ListForLexiconId(session_.get(), kNoLexiconId), nullptr);
  EXPECT_EQ(ListForLexiconId(nullptr, 0), nullptr);
}

}  // namespace
