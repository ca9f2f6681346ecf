/*
 * Checks that LexEntryIndex, once built over a line index, answers as SearchLineIndex's binary
 * search does for every word asked, and that Build refuses texts outside its form. Text owns
 * lexicon bytes and builds their line index with CountLines then FillLineIndex. RandomLexicon
 * draws sorted lexicons and probe words. ExpectSameAnswers builds an index and, for each word,
 * compares IndexedFind, which chooses the index or the search as find does, with SearchedFind.
 * Words refused by IsIndexableWord always reach the binary search, so only indexable words test
 * the index itself.
 */
#include "engine/lex_entry_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/lex_line_index.h"

namespace {

// A lexicon text with its line index, as open makes them.
struct Text {
  // starts_ gets one slot beyond the line count; Lines later passes the first count slots as line
  // starts and the extra last slot as its third field.
  explicit Text(std::string bytes) : bytes_(std::move(bytes)) {
    const auto* text = reinterpret_cast<unsigned char*>(bytes_.data());
    const std::size_t count = CountLines(LineBytes(text, bytes_.size()));
    starts_.resize(count + 1);
    FillLineIndex(reinterpret_cast<unsigned char*>(bytes_.data()), bytes_.size(), starts_.data(), count);
  }
  LexLines Lines() const {
    return {starts_.data(), static_cast<std::uint32_t>(starts_.size() - 1), starts_.back()};
  }

 private:
  // starts_ points into bytes_, so the line index is valid only while this object's own string
  // holds the bytes.
  std::string bytes_;
  std::vector<unsigned char*> starts_;
};

// What find answers: the index for an indexable word, else the binary search.
bool IndexedFind(const LexEntryIndex& index, LexLines lines, const std::string& word, std::uint16_t length) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(word.c_str());
  // An unbuilt index, or a word with a blank or zero byte, falls through to the binary search,
  // just as find does.
  if (index.IsBuilt() && IsIndexableWord(bytes, length)) return index.Contains(bytes, length);
  // SearchLineIndex needs somewhere to write the last line it compared; that value is not checked
  // here.
  std::uint32_t lastCompared = 0;
  return SearchLineIndex(lines, bytes, length, &lastCompared);
}

bool SearchedFind(LexLines lines, const std::string& word, std::uint16_t length) {
  std::uint32_t lastCompared = 0;
  return SearchLineIndex(lines, reinterpret_cast<const unsigned char*>(word.c_str()), length, &lastCompared);
}

// Few letters, so entries share long prefixes; bytes above 0x7F; and the
// bytes that end an entry or break the line format.
class RandomLexicon {
 public:
  explicit RandomLexicon(unsigned seed) : random_(seed) {}

  std::string Entry() {
    static const char kLetters[] = {'a', 'b', 'c', '!', '~', '\x80', '\xE6', '\xFF'};
    std::string entry;
    // Each entry is one to six bytes: random_() % 6 gives 0 to 5 and the loop adds one.
    for (std::size_t n = 1 + random_() % 6; n > 0; --n) entry += kLetters[random_() % sizeof kLetters];
    return entry;
  }

  // Entries, some repeated, some with bytes after a blank.
  std::vector<std::string> Lines(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
      std::string line = Entry();
      // About one line in five gets a blank and a second entry, and half of those a further blank
      // and 0xE6, so an entry must stop at its first blank.
      if (random_() % 5 == 0) {
        line += ' ';
        line += Entry();
        if (random_() % 2) line += " \xE6";
      }
      lines.push_back(line);
      // About one line in nine is pushed twice, giving adjacent duplicate lines.
      if (random_() % 9 == 0) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());  // as unsigned bytes
    return lines;
  }

  // Each entry, its prefixes, its extensions, the whole line with the bytes
  // after its blank, and strangers.
  std::vector<std::string> Words(const std::vector<std::string>& lines) {
    // The fixed words cover the empty word, a lone blank, a word with an inner blank and two
    // letters that kLetters never draws.
    std::vector<std::string> words{"", " ", "a b", "zz"};
    for (const std::string& line : lines) {
      const std::string entry = line.substr(0, line.find(' '));
      words.push_back(entry);
      words.push_back(entry.substr(0, random_() % (entry.size() + 1)));
      words.push_back(entry + Entry());
      // The whole line keeps its blank and trailing bytes, so it is never indexable and always
      // reaches the binary search.
      words.push_back(line);
      words.push_back(Entry());
    }
    return words;
  }

  std::mt19937& random() { return random_; }

 private:
  std::mt19937 random_;
};

std::string JoinLines(const std::vector<std::string>& lines, const char* end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Build's result is ignored: when it refuses, IndexedFind takes the binary search for every word
// and the comparison must still hold.
void ExpectSameAnswers(const Text& text, const std::vector<std::string>& words, const std::string& what) {
  LexEntryIndex index;
  (void)index.Build(text.Lines());
  for (const std::string& word : words) {
    const auto length = static_cast<std::uint16_t>(word.size());
    ASSERT_EQ(IndexedFind(index, text.Lines(), word, length), SearchedFind(text.Lines(), word, length))
        << what << ": \"" << word << "\"";
  }
}

TEST(LexEntryIndex, AnswersAsTheBinarySearchOverRandomSortedLexicons) {
  RandomLexicon lexicon(1142);
  for (int round = 0; round < 200; ++round) {
    // Each round draws 1 to 300 entries before duplicates, all ended by CR LF, and the index must
    // build over them.
    const std::vector<std::string> lines = lexicon.Lines(1 + lexicon.random()() % 300);
    const Text text(JoinLines(lines, "\r\n"));
    LexEntryIndex index;
    ASSERT_TRUE(index.Build(text.Lines())) << "round " << round;
    ExpectSameAnswers(text, lexicon.Words(lines), "round " + std::to_string(round));
  }
}

TEST(LexEntryIndex, FindsEveryEntryAndNothingLonger) {
  const Text text("a\r\nab cd\r\nab ce\r\nabc\r\nb\r\n");
  LexEntryIndex index;
  ASSERT_TRUE(index.Build(text.Lines()));
  struct Case {
    const char* word;
    bool found;
  };
  // The entries are a, ab (twice, before blanks), abc and b; abcd runs past abc, ab c matches no
  // whole entry, and the empty word is no entry.
  const Case cases[] = {{"a", true}, {"ab", true}, {"abc", true}, {"b", true},  {"abcd", false},
                        {"c", false}, {"ba", false}, {"", false},  {"ab c", false}};
  for (const Case& c : cases) {
    const auto* word = reinterpret_cast<const unsigned char*>(c.word);
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(c.word));
    if (IsIndexableWord(word, length)) {
      EXPECT_EQ(index.Contains(word, length), c.found) << c.word;
    }
    EXPECT_EQ(SearchedFind(text.Lines(), c.word, length), c.found) << c.word;
  }
}

// Texts outside the form the index relies on build none, so find keeps the
// binary search's answers there too, found or not.
TEST(LexEntryIndex, BuildsNoIndexWhereTheBinarySearchCannotBeMatched) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The zero-byte text is built with an explicit length of 8 so the string keeps the zero and the
  // bytes after it.
  const Case cases[] = {
      {"unsorted", "b\r\na\r\nc\r\n"},
      {"entries unsorted behind their blanks", "ab z\r\na\r\n"},
      {"a line ended by LF alone", "a\nb\r\nc\r\n"},
      {"a control byte in an entry", "a\tb\r\nc\r\n"},
      {"a zero byte in an entry", std::string("a\0b\r\nc\r\n", 8)},
  };
  for (const Case& c : cases) {
    const Text text(c.text);
    LexEntryIndex index;
    EXPECT_FALSE(index.Build(text.Lines())) << c.name;
    EXPECT_FALSE(index.IsBuilt()) << c.name;
  }
}

TEST(LexEntryIndex, AnswersAsTheBinarySearchOverRandomDamagedLexicons) {
  RandomLexicon lexicon(7);
  for (int round = 0; round < 100; ++round) {
    std::vector<std::string> lines = lexicon.Lines(1 + lexicon.random()() % 100);
    // The probe words come from the lines before any damage, so they still name entries the
    // damaged text may hold out of order or not at all.
    const std::vector<std::string> words = lexicon.Words(lines);
    std::string bytes = JoinLines(lines, "\r\n");
    switch (round % 4) {
      // Round 0 shuffles the lines, round 1 ends them with LF alone, round 2 drops the last CR LF
      // and round 3 overwrites one random byte, possibly a CR or LF, with a tab.
      case 0: std::shuffle(lines.begin(), lines.end(), lexicon.random()); bytes = JoinLines(lines, "\r\n"); break;
      case 1: bytes = JoinLines(lines, "\n"); break;
      case 2: bytes.resize(bytes.size() - 2); break;  // the last line without CR LF: still well-formed
      case 3: bytes[lexicon.random()() % bytes.size()] = '\t'; break;
    }
    ExpectSameAnswers(Text(bytes), words, "damaged round " + std::to_string(round));
  }
}

TEST(LexEntryIndex, WordsWithABlankOrAZeroGoToTheBinarySearch) {
  // A byte above 0x7F and the empty word are indexable; a blank, a carriage return or a length
  // that reaches the literal's terminating zero is not.
  EXPECT_TRUE(IsIndexableWord(reinterpret_cast<const unsigned char*>("ab\xFF"), 3));
  EXPECT_TRUE(IsIndexableWord(reinterpret_cast<const unsigned char*>(""), 0));
  EXPECT_FALSE(IsIndexableWord(reinterpret_cast<const unsigned char*>("a b"), 3));
  EXPECT_FALSE(IsIndexableWord(reinterpret_cast<const unsigned char*>("ab"), 3));  // its zero
  EXPECT_FALSE(IsIndexableWord(reinterpret_cast<const unsigned char*>("a\r"), 2));

  // The binary search meets the line "ab c" and takes "ab c" for an entry.
  const Text text("a\r\nab c\r\nb\r\n");
  // Each of these words holds a blank or a zero, so IndexedFind sends it to the binary search too.
  ExpectSameAnswers(text, {"ab c", "ab", std::string("ab\0", 3), "ab c "}, "blank");
  EXPECT_TRUE(SearchedFind(text.Lines(), "ab c", 4));
}

}  // namespace
