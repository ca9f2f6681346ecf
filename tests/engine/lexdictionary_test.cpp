/*
 * Exercises lexdictionary as a main lexicon opened from LEX archive fixtures. After open, find
 * runs a byte binary search over the line index into the text block and writes through its out
 * argument the last line it compared, while findw looks up whole lines and keeps them after clear
 * and close. clear leaves a single line, close frees the text block and line index, and a refused
 * open leaves whatever the list already held. Edits and listing return 0 and change nothing, and
 * find hints never alter an answer.
 */
#include "engine/lexdictionary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "lex_fixture.h"

namespace {

using testing_support::LexFixture;

// The view is copied into a std::string so find receives a zero-ended word, and a scratch out
// value is lent when the caller wants none.
std::uint32_t Find(lexdictionary& list, std::string_view word, std::uint32_t* out = nullptr) {
  std::uint32_t ignored = 0xDEAD;
  const std::string zeroEnded(word);
  return list.find(reinterpret_cast<const unsigned char*>(zeroEnded.c_str()), out ? out : &ignored,
                   static_cast<std::uint16_t>(word.size()));
}

// FindWide expects findw to set out to 1 whether or not the word is found, as the empty lexicon's
// call shows.
std::uint32_t FindWide(lexdictionary& list, const std::u16string& word) {
  std::uint32_t out = 0;
  const std::uint32_t found = list.findw(word.c_str(), &out, static_cast<std::uint16_t>(word.size()));
  EXPECT_EQ(out, 1u);
  return found;
}

class MainLexicon : public testing::Test {
 protected:
  // A null first argument gives open only the main path; each call expects ErrorNone and hands the
  // list back.
  lexdictionary& Open(const char* fixture) {
    EXPECT_EQ(list.open(nullptr, LexFixture(fixture).c_str()), ErrorNone) << fixture;
    return list;
  }
  lexdictionary list{TypeMainLexicon};
};

// ---- find: the binary search of the line index ----------------------------

TEST_F(MainLexicon, FindsWholeEntriesOfThreeLines) {
  struct Case {
    std::string_view word;
    std::uint32_t found;
    std::uint32_t lastCompared;
  };
  // The three lines sort as a, ab, b at indices 0, 1, 2. abc ends its search on ab at 1; A sorts
  // before a since 0x41 is below 0x61, ending at 0; c passes b and ends at 2.
  const Case cases[] = {
      {"ab", 1, 1}, {"a", 1, 0}, {"b", 1, 2}, {"abc", 0, 1}, {"aa", 0, 0}, {"c", 0, 2}, {"A", 0, 0},
  };
  // Both fixtures must give identical counts, answers and last compared lines.
  for (const char* fixture : {"three-copy.lex", "three-lzma.lex"}) {
    Open(fixture);
    EXPECT_EQ(list.entryCount, 3u);
    for (const Case& c : cases) {
      std::uint32_t out = 0xDEAD;
      EXPECT_EQ(Find(list, c.word, &out), c.found) << fixture << ": " << c.word;
      EXPECT_EQ(out, c.lastCompared) << fixture << ": " << c.word;
    }
  }
}

// find compares only the entry before the line's blank, while findw needs the whole line, blank
// included.
TEST_F(MainLexicon, FindTakesTheEntryUpToTheBlankButFindwOnlyTheWholeLine) {
  Open("blank.lex");
  EXPECT_EQ(Find(list, "abc"), 1u);
  EXPECT_EQ(Find(list, "abd"), 1u);
  EXPECT_EQ(FindWide(list, u"abc def"), 1u);
  EXPECT_EQ(FindWide(list, u"abc"), 0u);
}

// With no lines there is no text block, and find reports 0 as its last compared line.
TEST_F(MainLexicon, EmptyTextHasNoEntries) {
  Open("empty.lex");
  EXPECT_EQ(list.entryCount, 0u);
  EXPECT_EQ(list.textBlock, nullptr);
  std::uint32_t out = 0xDEAD;
  EXPECT_EQ(Find(list, "a", &out), 0u);
  EXPECT_EQ(out, 0u);
  EXPECT_EQ(FindWide(list, u""), 0u);
}

TEST_F(MainLexicon, LargeLexiconFindsEveryEntryThroughItsHashTable) {
  Open("large.lex");
  ASSERT_EQ(list.entryCount, 5000u);
  char word[16];
  for (int i = 0; i < 5000; ++i) {
    std::snprintf(word, sizeof word, "w%05d", i);
    ASSERT_EQ(Find(list, word), 1u) << word;
  }
  // The lines run w00000 to w04999, so the absent words are shorter, longer, past the last, of
  // another letter or capitalised; w00001 carries no note, so its whole line is just the entry.
  for (const char* absent : {"w", "w0000", "w000000", "w05000", "x00000", "W00001", "w00001 note"}) {
    EXPECT_EQ(Find(list, absent), 0u) << absent;
  }
  // The binary search takes a whole line before its CR for an entry.
  EXPECT_EQ(Find(list, "w00000 note"), 1u);
  EXPECT_EQ(Find(list, "w00010 note"), 1u);
  // findw holds the full line with its note, not the entry alone.
  EXPECT_EQ(FindWide(list, u"w00010 note"), 1u);
  EXPECT_EQ(FindWide(list, u"w00010"), 0u);

  ASSERT_EQ(list.clear(), 0u);
  EXPECT_EQ(Find(list, "w00000"), 0u);  // the first line was cut to its 11 bytes
  // Every line but the first is gone after clear.
  EXPECT_EQ(Find(list, "w00001"), 0u);
}

// A hint only fetches memory: whatever the list's state, find answers as before.
TEST_F(MainLexicon, FindHintsChangeNoAnswer) {
  // Each word is hinted both as a table slot and as an entry; hints are also issued before open,
  // after clear and after close.
  const auto hintBoth = [this](const char* word) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(word);
    const auto length = static_cast<std::uint16_t>(std::strlen(word));
    list.HintFind(bytes, length, lexdictionary::FindHint::TableSlot);
    list.HintFind(bytes, length, lexdictionary::FindHint::Entry);
  };
  hintBoth("w00001");  // not opened yet
  for (const char* fixture : {"three-copy.lex", "large.lex"}) {
    Open(fixture);
    for (const char* word : {"w00001", "w04999", "ab", "zz", "a b", ""}) hintBoth(word);
    // w04999 exists only in large.lex and ab only in three-copy.lex, so these answers show the
    // hints left the lookups as they were.
    EXPECT_EQ(Find(list, "w04999"), std::string(fixture) == "large.lex" ? 1u : 0u);
    EXPECT_EQ(Find(list, "ab"), std::string(fixture) == "large.lex" ? 0u : 1u);
  }
  ASSERT_EQ(list.clear(), 0u);
  hintBoth("w00001");
  EXPECT_EQ(Find(list, "w00001"), 0u);
  list.close(0);
  hintBoth("w00001");
}

// The lines are decoded at the first findw, whichever thread makes it.
TEST_F(MainLexicon, FindwFromSeveralThreadsAtOnceFindsEveryLine) {
  Open("large.lex");
  std::vector<std::u16string> lines;
  char line[24];
  // Every seventh line from w00000 to w04998, 715 words; multiples of ten get the note their lines
  // carry, so each word is a whole line.
  for (int i = 0; i < 5000; i += 7) {
    std::snprintf(line, sizeof line, "w%05d%s", i, i % 10 ? "" : " note");
    // Each ASCII byte widens to one char16_t unit.
    lines.emplace_back(line, line + std::strlen(line));
  }
  // Each thread counts misses in its own slot, so no counter is written by two threads.
  std::vector<int> missed(4, 0);
  std::vector<std::thread> threads;
  for (int& count : missed) {
    threads.emplace_back([this, &lines, &count] {
      std::uint32_t out = 0;
      for (const std::u16string& word : lines) {
        if (list.findw(word.c_str(), &out, static_cast<std::uint16_t>(word.size())) != 1) ++count;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(missed, std::vector<int>(4, 0));
}

TEST_F(MainLexicon, CloseBeforeAnyFindwStillLeavesEveryLineForIt) {
  Open("large.lex");
  // close runs before any findw, yet findw must still find every line, while find, which needs the
  // freed text block, finds nothing.
  ASSERT_EQ(list.close(0), 0u);
  EXPECT_EQ(list.textBlock, nullptr);
  EXPECT_EQ(FindWide(list, u"w04999"), 1u);
  EXPECT_EQ(FindWide(list, u"w00010 note"), 1u);
  EXPECT_EQ(Find(list, "w04999"), 0u);
  Open("three-copy.lex");  // a new open forgets the old lines
  EXPECT_EQ(FindWide(list, u"w04999"), 0u);
  EXPECT_EQ(FindWide(list, u"ab"), 1u);
}

// ---- Texts that break the format load without reading past the text --------

TEST_F(MainLexicon, LoadsTextsThatBreakTheLineFormat) {
  struct Case {
    const char* fixture;
    std::uint32_t entryCount;
    std::vector<std::string> foundByFind;
    std::vector<std::string> notFoundByFind;
    std::vector<std::u16string> foundByFindw;
    std::vector<std::u16string> notFoundByFindw;
  };
  const Case cases[] = {
      // The last line, without CR LF, ends with the text.
      {"no-final-lf.lex", 2, {"a", "b"}, {"bc"}, {u"a", u"b"}, {u"b\r"}},
      // A line ending in LF alone: findw has it without the LF; for find its
      // entry runs on to the next CR or blank, so find does not match it.
      {"lf-only.lex", 3, {"b"}, {"a", "c"}, {u"a", u"b", u"c"}, {u"a\n"}},
      // A line too long for a word stays in the index only.
      {"long-line.lex", 2, {std::string(600, 'x'), "y"}, {std::string(601, 'x')}, {u"y"},
       {std::u16string(511, u'x'), std::u16string(600, u'x')}},
      // Ill-formed UTF-8 is U+FFFD in the wide set, the bytes as they are for find.
      {"invalid-utf8.lex", 4, {"a\xFF" "b", "ok", "\xC3"}, {"ab"}, {u"a\uFFFDb", u"ok", u"\uFFFD", u"\uFFFD\uFFFD\uFFFD"},
       {u"ab"}},
      {"greek.lex", 2, {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82"}, {"\xCE\xBB"},
       {u"\u03BB\u03CC\u03B3\u03BF\u03C2", u"\u1F00\u03C1\u03B5\u03C4\u03AE"}, {u"\u03BB"}},
      // Unsorted lines with a repeat: findw still has each.
      {"unsorted.lex", 3, {}, {}, {u"a", u"b"}, {u"ab"}},
      // Only file 0 is the lexicon.
      {"two-folders.lex", 3, {"ab"}, {"zz"}, {u"ab"}, {u"zz"}},
  };
  // A fresh lexicon per case keeps one fixture's lines from answering for another's.
  for (const Case& c : cases) {
    lexdictionary lexicon(TypeMainLexicon);
    ASSERT_EQ(lexicon.open(nullptr, LexFixture(c.fixture).c_str()), ErrorNone) << c.fixture;
    EXPECT_EQ(lexicon.entryCount, c.entryCount) << c.fixture;
    for (const std::string& word : c.foundByFind) EXPECT_EQ(Find(lexicon, word), 1u) << c.fixture << ": " << word;
    for (const std::string& word : c.notFoundByFind) EXPECT_EQ(Find(lexicon, word), 0u) << c.fixture << ": " << word;
    for (const std::u16string& word : c.foundByFindw) EXPECT_EQ(FindWide(lexicon, word), 1u) << c.fixture;
    for (const std::u16string& word : c.notFoundByFindw) EXPECT_EQ(FindWide(lexicon, word), 0u) << c.fixture;
  }
}

// ---- open: what is refused, and what the list then holds -------------------

TEST_F(MainLexicon, RefusedArchiveLeavesTheListUnchanged) {
  // Each fixture is refused with ErrorMainLexicon: a fresh list stays empty, and a list already
  // holding three-copy.lex keeps its entries, answers and name.
  const char* refused[] = {"seven-zip-signature.7z", "branch-filter.lex", "lzma2.lex", "solid.lex",
                           "data-crc.lex", "truncated.lex", "no-such-file.lex"};
  for (const char* fixture : refused) {
    lexdictionary fresh(TypeMainLexicon);
    EXPECT_EQ(fresh.open(nullptr, LexFixture(fixture).c_str()), ErrorMainLexicon) << fixture;
    EXPECT_EQ(fresh.entryCount, 0u);
    EXPECT_EQ(fresh.textBlock, nullptr);
    EXPECT_EQ(fresh.lineIndex, nullptr);
    EXPECT_EQ(fresh.name[0], u'\0');

    // Reopened on every pass so each refusal starts from the same loaded state.
    Open("three-copy.lex");
    EXPECT_EQ(list.open(nullptr, LexFixture(fixture).c_str()), ErrorMainLexicon) << fixture;
    EXPECT_EQ(list.entryCount, 3u);
    EXPECT_EQ(Find(list, "ab"), 1u);
    EXPECT_EQ(std::u16string(list.name), LexFixture("three-copy.lex"));
  }
}

// When the first path cannot be opened the second is used, and a first path given alone is opened
// itself.
TEST_F(MainLexicon, OpenTakesTheAlternativePathWhenGiven) {
  const std::u16string three = LexFixture("three-copy.lex");
  EXPECT_EQ(list.open(LexFixture("no-such-file.lex").c_str(), three.c_str()), ErrorNone);
  EXPECT_EQ(std::u16string(list.name), three);
  lexdictionary other(TypeMainLexicon);
  EXPECT_EQ(other.open(three.c_str(), nullptr), ErrorNone);
  EXPECT_EQ(std::u16string(other.name), three);
}

// A path too long for the name buffer fails the open rather than being stored cut short, so name
// stays empty.
TEST_F(MainLexicon, PathLongerThanAWordIsRefusedNotCut) {
  const std::u16string longPath = LexFixture("three-copy.lex") + std::u16string(600, u'x');
  EXPECT_EQ(list.open(nullptr, longPath.c_str()), ErrorMainLexicon);
  EXPECT_EQ(list.name[0], u'\0');
}

// blank.lex has two lines, neither of them ab, and the old lines are gone from both find and
// findw.
TEST_F(MainLexicon, SecondOpenReplacesTheFirst) {
  Open("three-copy.lex");
  Open("blank.lex");
  EXPECT_EQ(list.entryCount, 2u);
  EXPECT_EQ(Find(list, "ab"), 0u);
  EXPECT_EQ(FindWide(list, u"ab"), 0u);
  EXPECT_EQ(FindWide(list, u"abd"), 1u);
}

// ---- The operations that change nothing ---------------------------------------

TEST_F(MainLexicon, EditsAndListingChangeNothing) {
  Open("three-copy.lex");
  // create, openunicode, add, addw and remove all return 0 and leave the lines, type, tag and word
  // set as open left them.
  EXPECT_EQ(list.create(u"x", LatinLanguageId, TypeChangeOnce), 0u);
  EXPECT_EQ(list.openunicode(u"x", nullptr), 0u);
  EXPECT_EQ(list.add(u"zz"), 0u);
  EXPECT_EQ(list.addw(u"zz"), 0u);
  EXPECT_EQ(list.remove(u"ab"), 0u);
  EXPECT_EQ(FindWide(list, u"zz"), 0u);
  EXPECT_EQ(FindWide(list, u"ab"), 1u);
  EXPECT_EQ(list.entryCount, 3u);
  EXPECT_EQ(list.typeWord, TypeMainLexicon);
  EXPECT_EQ(list.tag(), 0xFFFFu);
  EXPECT_TRUE(list.wordSet.empty());

  char16_t buffer[16];
  SuggestionItem items[2];
  CheckResult result{};
  // result and buffer are filled with 0x5A bytes so any write by getlist shows in the byte
  // comparison or the buffer's first unit.
  std::memset(&result, 0x5A, sizeof result);
  std::memset(buffer, 0x5A, sizeof buffer);
  result.suggestions = buffer;
  result.items = items;
  result.bufferCapacity = 16;
  CheckResult before = result;
  EXPECT_EQ(list.getlist(0, &result), 0u);
  EXPECT_EQ(std::memcmp(&before, &result, sizeof result), 0);
  EXPECT_EQ(buffer[0], 0x5A5A);
}

// ---- clear and close ---------------------------------------------------------------

TEST_F(MainLexicon, ClearKeepsEveryLineForFindw) {
  // clear keeps one entry whose line starts at the text block; findw still finds all three lines,
  // find only the first.
  Open("three-lzma.lex");
  EXPECT_EQ(list.clear(), 0u);
  EXPECT_EQ(list.entryCount, 1u);
  EXPECT_EQ(list.lineIndex[0], list.textBlock);
  for (const char16_t* word : {u"a", u"ab", u"b"}) EXPECT_EQ(FindWide(list, word), 1u);
  EXPECT_EQ(Find(list, "a"), 1u);  // the one line left
  EXPECT_EQ(Find(list, "b"), 0u);
}

TEST_F(MainLexicon, ClearedLexiconNeverReadsPastItsElevenBytes) {
  // find must refuse 11, 40 and 600 x's alike, never matching the cut line or reading past it,
  // while findw still has y.
  Open("long-line.lex");  // its first line fills the 11 bytes and more
  ASSERT_EQ(list.clear(), 0u);
  EXPECT_EQ(list.entryCount, 1u);
  EXPECT_EQ(Find(list, std::string(11, 'x')), 0u);  // the cut line is no entry
  EXPECT_EQ(Find(list, std::string(40, 'x')), 0u);
  EXPECT_EQ(Find(list, std::string(600, 'x')), 0u);
  EXPECT_EQ(FindWide(list, u"y"), 1u);
}

// clear returns 1 when there is no text block, both for an empty lexicon and after close.
TEST_F(MainLexicon, ClearWithoutATextBlockChangesNothing) {
  Open("empty.lex");
  EXPECT_EQ(list.clear(), 1u);
  EXPECT_EQ(list.entryCount, 0u);
  EXPECT_EQ(Find(list, "a"), 0u);

  lexdictionary closed(TypeMainLexicon);
  EXPECT_EQ(closed.open(nullptr, LexFixture("three-copy.lex").c_str()), ErrorNone);
  closed.close(0);
  EXPECT_EQ(closed.clear(), 1u);
}

// close switches the type to TypeClosed and frees both blocks; find then fails while findw still
// answers.
TEST_F(MainLexicon, CloseReleasesTheBlocksButKeepsTheWords) {
  Open("three-copy.lex");
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(list.typeWord, TypeClosed);
  EXPECT_EQ(list.lineIndex, nullptr);
  EXPECT_EQ(list.textBlock, nullptr);
  EXPECT_EQ(Find(list, "ab"), 0u);
  EXPECT_EQ(FindWide(list, u"ab"), 1u);
  EXPECT_EQ(list.close(0), 0u);  // a second close has nothing left to free
}

}  // namespace
