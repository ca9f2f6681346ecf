/*
 * Checks the word-list class through its public methods. create and the type-word constructor set
 * up the header line and the name. openunicode and open fill the word set from a UTF-16 file. add,
 * addw, find, findw and remove change or query the set, close writes a user lexicon back, and
 * getlist pages words into a caller's buffer. The UserLexicon fixture writes a file into a
 * temporary folder and opens it as a user lexicon is opened, so file tests compare what close
 * wrote with images built by WordFile and MarkedFile, byte for byte.
 */
#include "engine/dicdictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "../common/unreadable_user_files.h"
#include "user_file_bytes.h"

namespace {

using testing_support::MarkedFile;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Words = WordSet;

// The two type bits are or-ed into one type word; the tests below expect add, addw and close to
// treat this like the main lexicon, storing and writing nothing.
constexpr std::uint16_t kUserReadOnly = std::uint16_t{TypeUserLexicon} | std::uint16_t{TypeReadOnly};

// Takes exactly 11 bytes from the start of the text block, the length of a header such as "#LID
// 1142\r\n" (nine characters plus CR LF); it needs a list made by create, whose text block is not
// null.
std::string HeaderLine(const dictionary& list) {
  return std::string(reinterpret_cast<const char*>(list.textBlock), 11);
}

// Copies up to the first zero unit, so a name left empty compares equal to u"".
std::u16string Name(const dictionary& list) { return std::u16string(list.name); }

// Each test gets its own temporary folder and a list built only from the user-lexicon type word,
// with no line index or text block until something creates them.
class UserLexicon : public testing::Test {
 protected:
  // A user lexicon as SpellerOpenLex makes it: type word, then openunicode.
  dicdictionary& Open(const Bytes& content, const char* file = "user.dic") {
    // The file must exist before openunicode reads it; the result of openunicode is dropped here,
    // and tests that need it call openunicode directly.
    WriteBytes(folder.File(file), content);
    list.openunicode(folder.File16(file).c_str(), nullptr);
    return list;
  }
  // Reads the file after close so the written bytes can be compared with an expected image.
  Bytes FileContent(const char* file = "user.dic") const { return ReadBytes(folder.File(file)); }

  TempFolder folder;
  dicdictionary list{TypeUserLexicon};
};

// ---- create, clear, tag ------------------------------------------------------

TEST(Dicdictionary, CreateMakesAnEmptyListWithItsHeaderLine) {
  // Each language id gives its own header number. The header line is the only indexed line, so the
  // entry count is one and lineIndex[0] points at the start of the text block.
  struct Case {
    std::uint16_t language;
    std::uint16_t type;
    const char* header;
  };
  const Case cases[] = {{LatinLanguageId, TypeChangeOnce, "#LID 1142\r\n"},
                        {GreekLanguageId, TypeIgnoreAlways, "#LID 1077\r\n"}};
  for (const Case& c : cases) {
    dicdictionary list(u"ChangeOnce", c.language, c.type);
    EXPECT_EQ(list.entryCount, 1u);
    EXPECT_EQ(list.typeWord, c.type);
    EXPECT_EQ(Name(list), u"ChangeOnce");
    ASSERT_NE(list.lineIndex, nullptr);
    ASSERT_NE(list.textBlock, nullptr);
    EXPECT_EQ(list.lineIndex[0], list.textBlock);
    EXPECT_EQ(HeaderLine(list), c.header);
    EXPECT_TRUE(list.wordSet.empty());
    EXPECT_EQ(list.tag(), 0u);
  }
}

// create on a list that already holds words returns 1, drops those words, and takes the new name
// and the header of the new language (1077 rather than 1142).
TEST(Dicdictionary, CreateReturnsOneAndStartsAfresh) {
  dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
  list.addw(u"verbum");
  EXPECT_EQ(list.create(u"ChangeAlways", GreekLanguageId, TypeChangeAlways), 1u);
  EXPECT_TRUE(list.wordSet.empty());
  EXPECT_EQ(Name(list), u"ChangeAlways");
  EXPECT_EQ(HeaderLine(list), "#LID 1077\r\n");
}

// The name holds at most 511 units plus its zero: 511 units are kept whole, while 512 leave the
// name empty rather than a 511-unit prefix.
TEST(Dicdictionary, CreateLeavesATooLongNameEmptyRatherThanCut) {
  const std::u16string tooLong(512, u'n');
  dicdictionary list(tooLong.c_str(), LatinLanguageId, TypeChangeOnce);
  EXPECT_EQ(Name(list), u"");
  const std::u16string longest(511, u'n');
  dicdictionary kept(longest.c_str(), LatinLanguageId, TypeChangeOnce);
  EXPECT_EQ(Name(kept), longest);
}

// This is the state openunicode starts from: only the type word is set, with no header line, an
// entry count of zero and both block pointers null.
TEST(Dicdictionary, TypeWordConstructorMakesAListWithoutBlocks) {
  dicdictionary list(TypeUserLexicon);
  EXPECT_EQ(list.entryCount, 0u);
  EXPECT_EQ(list.typeWord, TypeUserLexicon);
  EXPECT_EQ(list.lineIndex, nullptr);
  EXPECT_EQ(list.textBlock, nullptr);
  EXPECT_EQ(Name(list), u"");
}

// On a list made by create, clear returns 0, keeps the header line at index 0 with an entry count
// of one, and leaves the list able to take new words.
TEST(Dicdictionary, ClearEmptiesTheWordsAndKeepsTheHeaderLine) {
  dicdictionary list(u"ChangeAlways", LatinLanguageId, TypeChangeAlways);
  list.add(u"errat erravit");
  list.addw(u"\u03bb\u1f79\u03b3\u03bf\u03c2");
  EXPECT_EQ(list.clear(), 0u);
  EXPECT_TRUE(list.wordSet.empty());
  EXPECT_EQ(list.entryCount, 1u);
  EXPECT_EQ(list.lineIndex[0], list.textBlock);
  EXPECT_EQ(HeaderLine(list), "#LID 1142\r\n");
  std::uint32_t out = 0;
  // 13 is the length of "errat erravit", so a miss here shows the entry is gone and not merely
  // shortened.
  EXPECT_EQ(list.findw(u"errat erravit", &out, 13), 0u);
  // A cleared list still takes words.
  list.add(u"novum");
  EXPECT_EQ(list.wordSet, Words{u"novum"});
}

// A list opened by openunicode has no blocks, which is the other branch of clear: it returns 1 and
// both the words and the null index stay as they were.
TEST_F(UserLexicon, ClearOfAListWithoutBlocksReturnsOneAndChangesNothing) {
  Open(WordFile({u"alpha", u"beta"}));
  EXPECT_EQ(list.clear(), 1u);
  EXPECT_EQ(list.wordSet, (Words{u"alpha", u"beta"}));
  EXPECT_EQ(list.entryCount, 0u);
  EXPECT_EQ(list.lineIndex, nullptr);
}

// ---- close ---------------------------------------------------------------------

TEST_F(UserLexicon, CloseWritesWordsInSetOrder) {
  // A file holding only the byte-order mark, so the list starts empty.
  Open(MarkedFile(u""));
  for (const char16_t* word : {u"b", u"a", u"ab"}) list.add(word);
  // close writes in wordSet order, which is code-unit order (a, ab, b) whatever the order of the
  // adds. Afterwards the type becomes TypeClosed and both blocks are released.
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), WordFile({u"a", u"ab", u"b"}));
  EXPECT_EQ(list.typeWord, TypeClosed);
  EXPECT_EQ(list.lineIndex, nullptr);
  EXPECT_EQ(list.textBlock, nullptr);
}

// Going from five words to one checks that close truncates the file: the bytes of the longer old
// file must not remain after alpha.
TEST_F(UserLexicon, CloseOfAShrunkListLeavesNoOldTail) {
  Open(WordFile({u"alpha", u"beta", u"gamma", u"delta", u"epsilon"}));
  for (const char16_t* word : {u"beta", u"gamma", u"delta", u"epsilon"}) list.remove(word);
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), WordFile({u"alpha"}));
}

// With no words left, the file is just the two mark bytes FF FE, with no line end.
TEST_F(UserLexicon, CloseOfAnEmptyListWritesTheMarkAlone) {
  Open(WordFile({u"alpha"}));
  list.remove(u"alpha");
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), (Bytes{0xFF, 0xFE}));
}

// Lines that cannot be words (over 511 units, or holding a zero unit) survive a write-back. close
// writes the sorted words first, then those lines in file order, adding a line end where one is
// lacking.
TEST_F(UserLexicon, CloseKeepsTheLinesThatHoldNoWordAfterTheWords) {
  const std::u16string tooLong(512, u'x');
  const std::u16string withZero(u"ab\0c\r\n", 6);
  // CR alone never ends a line: this file is one line of 600 units.
  std::u16string crOnly;
  // Each "verba\r" adds 6 units, and 100 of them make 600 units. The kept line already ends in CR,
  // so the expected text adds only LF after it.
  for (int i = 0; i < 100; ++i) crOnly += u"verba\r";
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string written;
  };
  // In the first row withZero keeps its own CR LF, "a\n" becomes the word a, and the last overlong
  // line, which has no end in the file, gets CR LF when written.
  const Case cases[] = {
      {"long and zero lines among words", u"b\r\n" + tooLong + u"\r\n" + withZero + u"a\n" + tooLong,
       u"a\r\nb\r\nnouum\r\n" + tooLong + u"\r\n" + withZero + tooLong + u"\r\n"},
      {"CR-only line ends", crOnly, u"nouum\r\n" + crOnly + u"\n"},
  };
  for (const Case& c : cases) {
    TempFolder files;
    WriteBytes(files.File("user.dic"), MarkedFile(c.text));
    dicdictionary lexicon(TypeUserLexicon);
    ASSERT_EQ(lexicon.openunicode(files.File16("user.dic").c_str(), nullptr), 0u) << c.what;
    lexicon.add(u"nouum");
    EXPECT_EQ(lexicon.close(0), 0u) << c.what;
    EXPECT_EQ(ReadBytes(files.File("user.dic")), MarkedFile(c.written)) << c.what;
  }
}

// The file is never written, so the first close cannot save. The list must keep its type and its
// very blocks, compared by pointer, so that a later close can retry with the words added in
// between.
TEST(Dicdictionary, CloseOfAMissingFileFailsAndKeepsTheListOpenAndWritable) {
  TempFolder folder;
  const std::u16string path = folder.File16("user.dic");
  // Made by create, so that the kept blocks can be seen too.
  dicdictionary list(path.c_str(), LatinLanguageId, TypeUserLexicon);
  list.add(u"b");
  unsigned char** const index = list.lineIndex;
  unsigned char* const text = list.textBlock;

  EXPECT_EQ(list.close(0), static_cast<std::uint32_t>(ErrorFileSave));
  EXPECT_EQ(list.typeWord, TypeUserLexicon);
  EXPECT_EQ(list.lineIndex, index);
  EXPECT_EQ(list.textBlock, text);
  EXPECT_FALSE(std::filesystem::exists(folder.File("user.dic")));

  list.add(u"a");
  // Once an empty file exists, the second close writes both words in set order and closes the
  // list.
  WriteBytes(folder.File("user.dic"), {});
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(ReadBytes(folder.File("user.dic")), WordFile({u"a", u"b"}));
  EXPECT_EQ(list.typeWord, TypeClosed);
}

// Session lists (change once, change always, ignore always) and read-only lexicons close with 0
// but leave the file untouched. Even with novum added, the file keeps its one original word, and
// the list is still closed and its blocks freed.
TEST(Dicdictionary, CloseNeverWritesSessionOrReadOnlyLists) {
  const std::uint16_t types[] = {TypeChangeOnce, TypeChangeAlways, TypeIgnoreAlways, kUserReadOnly,
                                 TypeMainLexicon};
  for (std::uint16_t type : types) {
    TempFolder folder;
    const Bytes original = WordFile({u"vetus"});
    WriteBytes(folder.File("list.dic"), original);
    dicdictionary list(folder.File16("list.dic").c_str(), LatinLanguageId, type);
    list.addw(u"novum");
    EXPECT_EQ(list.close(0), 0u) << type;
    EXPECT_EQ(ReadBytes(folder.File("list.dic")), original) << type;
    EXPECT_EQ(list.typeWord, TypeClosed) << type;
    EXPECT_EQ(list.lineIndex, nullptr) << type;
    EXPECT_EQ(list.textBlock, nullptr) << type;
  }
}

// The words are given in set order and already in the form the reader stores, so writing back can
// reproduce the input exactly. Reopening into a second list checks that the same set comes back,
// not just the same bytes.
TEST_F(UserLexicon, WriteBackRoundTripsByteForByte) {
  // Words in set order, already in their stored form, with units whose bytes
  // are 1A, 0D and 0A, and the empty word.
  const Bytes original =
      WordFile({u"", u"a", u"ab", u"c\u009clum", u"\u0a0d", u"\u0a0d\u1f1a", u"\u1f1a\u03b1", u"\u1f79z"});
  Open(original);
  EXPECT_EQ(list.wordSet.size(), 8u);
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), original);

  dicdictionary again(TypeUserLexicon);
  again.openunicode(folder.File16("user.dic").c_str(), nullptr);
  EXPECT_EQ(again.wordSet, list.wordSet);
}

// ---- openunicode and open ------------------------------------------------------

TEST_F(UserLexicon, OpenunicodeReadsTheFileLinesIntoTheWordSet) {
  // Every row starts with kept in the set. openunicode adds to the set rather than replacing it,
  // builds no blocks (the entry count stays zero) and takes the path as the name. Duplicate lines
  // collapse into one word, and an empty line gives the empty word.
  struct Case {
    const char* what;
    Bytes content;
    Words words;
  };
  const Case cases[] = {
      {"empty file", Bytes{}, {u"kept"}},
      {"duplicates", MarkedFile(u"a\r\nb\r\na\r\n"), {u"kept", u"a", u"b"}},
      {"empty line", MarkedFile(u"a\r\n\r\nb\r\n"), {u"kept", u"", u"a", u"b"}},
      {"LF only", MarkedFile(u"a\nb\n"), {u"kept", u"a", u"b"}},
      {"CR LF", MarkedFile(u"a\r\nb"), {u"kept", u"a", u"b"}},
      {"normalised, first letter kept", MarkedFile(u"\u039b\u03cc\u03b3\u03bf\u03c2\r\nl'arbre\r\n"),
       {u"kept", u"\u039b\u1f79\u03b3\u03bf\u03c2", u"l\u2019arbre"}},
      {"overlong line skipped", MarkedFile(std::u16string(512, u'x') + u"\r\nb\r\n"), {u"kept", u"b"}},
      {"line with a zero unit skipped", MarkedFile(std::u16string(u"a\0b\r\nc\r\n", 8)), {u"kept", u"c"}},
  };
  for (const Case& c : cases) {
    TempFolder files;
    WriteBytes(files.File("user.dic"), c.content);
    dicdictionary lexicon(TypeUserLexicon);
    lexicon.wordSet.insert(u"kept");
    EXPECT_EQ(lexicon.openunicode(files.File16("user.dic").c_str(), nullptr), 0u) << c.what;
    EXPECT_EQ(lexicon.wordSet, c.words) << c.what;
    EXPECT_EQ(Name(lexicon), files.File16("user.dic")) << c.what;
    EXPECT_EQ(lexicon.entryCount, 0u) << c.what;
    EXPECT_EQ(lexicon.typeWord, TypeUserLexicon) << c.what;
  }
}

// A missing file is not an error for openunicode: it returns 0, reads nothing and still records
// the path as the name.
TEST_F(UserLexicon, OpenunicodeOfAMissingFileTakesThePathAsName) {
  EXPECT_EQ(list.openunicode(folder.File16("missing.dic").c_str(), nullptr), 0u);
  EXPECT_TRUE(list.wordSet.empty());
  EXPECT_EQ(Name(list), folder.File16("missing.dic"));
}

// A file known only in part is refused: the list is not loaded, and a later
// write-back cannot cut the file down to the part that was read.
TEST(UserLexiconFile, OpenunicodeRefusesAFileItCannotReadWholeAndLeavesIt) {
  // UnreadableEncodings supplies files in forms the reader refuses. The other rows use a
  // 20000-word file with reads made to fail after 0, 2 or 65536 bytes.
  struct Case {
    std::string what;
    Bytes bytes;
    std::optional<std::size_t> readsFailAfter;
  };
  std::vector<Case> cases;
  for (const auto& file : testing_support::UnreadableEncodings()) cases.push_back({file.what, file.bytes, {}});
  const Bytes large = WordFile(testing_support::NumberedWords(20000));
  for (std::size_t bytes : {std::size_t{0}, std::size_t{2}, std::size_t{65536}})
    cases.push_back({"reads fail after " + std::to_string(bytes) + " bytes", large, bytes});
  for (const Case& c : cases) {
    TempFolder files;
    WriteBytes(files.File("user.dic"), c.bytes);
    dicdictionary lexicon(TypeUserLexicon);
    lexicon.wordSet.insert(u"kept");
    {
      // ReadsFail is held only inside this block, so the byte comparison after it reads the file
      // normally.
      std::optional<testing_support::ReadsFail> failing;
      if (c.readsFailAfter) failing.emplace(files.File("user.dic"), *c.readsFailAfter);
      EXPECT_EQ(lexicon.openunicode(files.File16("user.dic").c_str(), nullptr),
                static_cast<std::uint32_t>(ErrorFileOpen))
          << c.what;
    }
    // A refused file changes nothing: the set still holds only kept, the name stays unset and the
    // file's bytes are untouched.
    EXPECT_EQ(lexicon.wordSet, Words{u"kept"}) << c.what;
    EXPECT_EQ(Name(lexicon), u"") << c.what;
    EXPECT_EQ(ReadBytes(files.File("user.dic")), c.bytes) << c.what;
  }
}

// The same at the write-back: the file as it is then cannot be read whole.
TEST(UserLexiconFile, CloseFailsAndLeavesAFileItCannotReadWholeThen) {
  // close reads the file again before writing. Each good open is followed by swapping the file for
  // an unreadable one, so close must fail with ErrorFileSave, keep the list open and leave the new
  // bytes as they are.
  const Bytes large = WordFile(testing_support::NumberedWords(20000));
  for (const auto& file : testing_support::UnreadableEncodings()) {
    TempFolder files;
    WriteBytes(files.File("user.dic"), WordFile({u"vetus"}));
    dicdictionary lexicon(TypeUserLexicon);
    ASSERT_EQ(lexicon.openunicode(files.File16("user.dic").c_str(), nullptr), 0u);
    lexicon.add(u"nouum");
    WriteBytes(files.File("user.dic"), file.bytes);
    EXPECT_EQ(lexicon.close(0), static_cast<std::uint32_t>(ErrorFileSave)) << file.what;
    EXPECT_EQ(lexicon.typeWord, TypeUserLexicon) << file.what;
    EXPECT_EQ(ReadBytes(files.File("user.dic")), file.bytes) << file.what;
  }

  TempFolder files;
  WriteBytes(files.File("user.dic"), large);
  dicdictionary lexicon(TypeUserLexicon);
  ASSERT_EQ(lexicon.openunicode(files.File16("user.dic").c_str(), nullptr), 0u);
  lexicon.add(u"nouum");
  {
    // The large file reads whole at the open but fails after 65536 bytes at the close, so the
    // write-back is refused and the file keeps all 20000 words.
    const testing_support::ReadsFail failing(files.File("user.dic"), 65536);
    EXPECT_EQ(lexicon.close(0), static_cast<std::uint32_t>(ErrorFileSave));
  }
  EXPECT_EQ(ReadBytes(files.File("user.dic")), large);
  EXPECT_EQ(lexicon.close(0), 0u);  // readable again: written with the word
  std::vector<std::u16string> words = testing_support::NumberedWords(20000);
  words.push_back(u"nouum");
  std::sort(words.begin(), words.end());
  // With reads working again, the same list writes all 20000 words plus nouum, sorted the way the
  // set orders them.
  EXPECT_EQ(ReadBytes(files.File("user.dic")), WordFile(words));
}

// A zero-byte file, with no mark, opens as an empty list; close then writes the mark followed by
// the added word.
TEST_F(UserLexicon, AnEmptyFileOpensAsAnEmptyList) {
  Open(Bytes{});
  EXPECT_TRUE(list.wordSet.empty());
  EXPECT_EQ(Name(list), folder.File16("user.dic"));
  list.add(u"verbum");
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), WordFile({u"verbum"}));
}

// When both paths are given, only the alternative one is read and kept as the name: alter is
// loaded and primus is not.
TEST_F(UserLexicon, OpenunicodePrefersTheAlternativePath) {
  WriteBytes(folder.File("main.dic"), WordFile({u"primus"}));
  WriteBytes(folder.File("alt.dic"), WordFile({u"alter"}));
  list.openunicode(folder.File16("main.dic").c_str(), folder.File16("alt.dic").c_str());
  EXPECT_EQ(list.wordSet, Words{u"alter"});
  EXPECT_EQ(Name(list), folder.File16("alt.dic"));
}

// A path over 511 units is ignored with result 0; the name and the words from the earlier open
// stay.
TEST_F(UserLexicon, OpenunicodeRefusesAPathLongerThan511Units) {
  Open(WordFile({u"primus"}));
  const std::u16string before = Name(list);
  const std::u16string tooLong = folder.File16("user.dic") + std::u16string(512, u'x');
  EXPECT_EQ(list.openunicode(tooLong.c_str(), nullptr), 0u);
  EXPECT_EQ(Name(list), before);
  EXPECT_EQ(list.wordSet, Words{u"primus"});
}

// Opening again merges the file with the set: b, added in memory only, stays beside a.
TEST_F(UserLexicon, OpenunicodeAgainAddsTheFileWordsToThoseHeld) {
  Open(WordFile({u"a"}));
  list.addw(u"b");
  list.openunicode(folder.File16("user.dic").c_str(), nullptr);
  EXPECT_EQ(list.wordSet, (Words{u"a", u"b"}));
}

// Unlike openunicode, open replaces the set with the file's non-empty lines and keeps the straight
// apostrophe as it is written.
TEST_F(UserLexicon, OpenReplacesTheWordsByTheNonEmptyLines) {
  WriteBytes(folder.File("user.dic"), MarkedFile(u"b\r\n\r\na\nl'arbre\r\n"));
  list.wordSet.insert(u"old");
  EXPECT_EQ(list.open(folder.File16("user.dic").c_str(), nullptr), 0u);
  EXPECT_EQ(list.wordSet, (Words{u"a", u"b", u"l'arbre"}));

  // The bytes x and zero give a file that open answers with 0 while leaving the set unchanged.
  WriteBytes(folder.File("plain.txt"), Bytes{'x', 0});
  EXPECT_EQ(list.open(folder.File16("plain.txt").c_str(), nullptr), 0u);
  EXPECT_EQ(list.wordSet, (Words{u"a", u"b", u"l'arbre"}));

  // A missing file, which openunicode accepts, makes open fail with ErrorFileOpen, and the set
  // stays.
  EXPECT_EQ(list.open(folder.File16("missing.dic").c_str(), nullptr), static_cast<std::uint32_t>(ErrorFileOpen));
  EXPECT_EQ(list.wordSet, (Words{u"a", u"b", u"l'arbre"}));
}

// ---- add, addw, find, findw, remove ---------------------------------------------

TEST_F(UserLexicon, AddStoresTheLatinLigatureAsWidenedByteAndFindFindsIt) {
  // add narrows the word: the ligature is held as the single unit 0x9C. find with the 5-byte
  // narrow string matches it, and close writes that unit as the bytes 9C 00.
  Open(MarkedFile(u""));
  list.add(u"c\u0153lum");
  EXPECT_EQ(list.wordSet, Words{u"c\u009clum"});
  std::uint32_t out = 0;
  EXPECT_EQ(list.find(reinterpret_cast<const unsigned char*>("c\x9clum"), &out, 5), 1u);
  EXPECT_EQ(out, 1u);
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), (Bytes{0xFF, 0xFE, 'c', 0, 0x9C, 0, 'l', 0, 'u', 0, 'm', 0, 0x0D, 0, 0x0A, 0}));
}

// add and addw normalise in opposite directions. add turns the curly apostrophe straight, drops
// the soft hyphen and stores each Greek letter as u00d8. addw turns tonos into oxia and the
// straight apostrophe into the curly one, and it keeps the ligature.
TEST(Dicdictionary, AddAndAddwStoreTheirNormalisedForms) {
  struct Case {
    const char* what;
    bool wide;
    std::u16string word;
    std::u16string stored;
  };
  const Case cases[] = {
      {"narrow apostrophe", false, u"l\u2019arbre", u"l'arbre"},
      {"narrow soft hyphen", false, u"ar\u00adbre", u"arbre"},
      {"narrow first letter kept", false, u"Roma", u"Roma"},
      {"narrow Greek", false, u"\u03b1\u03b2", u"\u00d8\u00d8"},
      {"wide tonos", true, u"\u03bb\u03cc\u03b3\u03bf\u03c2", u"\u03bb\u1f79\u03b3\u03bf\u03c2"},
      {"wide apostrophe", true, u"l'arbre", u"l\u2019arbre"},
      {"wide first letter kept", true, u"\u1f08\u03b8\u1fc6\u03bd\u03b1\u03b9", u"\u1f08\u03b8\u1fc6\u03bd\u03b1\u03b9"},
      {"wide ligature kept", true, u"c\u0153lum", u"c\u0153lum"},
  };
  for (const Case& c : cases) {
    dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
    EXPECT_EQ(c.wide ? list.addw(c.word.c_str()) : list.add(c.word.c_str()), 0u) << c.what;
    EXPECT_EQ(list.wordSet, Words{c.stored}) << c.what;
  }
}

// Only an exact entry matches: a prefix, a shorter word or the empty string misses. out is set to
// 1 whether the word is found or not, in both the narrow and the wide form.
TEST(Dicdictionary, FindAndFindwMatchWholeEntriesOnly) {
  dicdictionary list(u"ChangeAlways", LatinLanguageId, TypeChangeAlways);
  list.add(u"errat erravit");
  struct Case {
    const char* word;
    std::uint32_t found;
  };
  const Case cases[] = {{"errat erravit", 1}, {"errat", 0}, {"errat erravi", 0}, {"", 0}};
  for (const Case& c : cases) {
    std::uint32_t out = 0;
    EXPECT_EQ(list.find(reinterpret_cast<const unsigned char*>(c.word), &out, 0), c.found) << c.word;
    EXPECT_EQ(out, 1u);
    const std::u16string wide(c.word, c.word + std::char_traits<char>::length(c.word));
    out = 0;
    EXPECT_EQ(list.findw(wide.c_str(), &out, 0), c.found) << c.word;
    EXPECT_EQ(out, 1u);
  }
}

// Both calls return 0 and yet store nothing, so the result alone does not reveal the refusal; only
// the empty set does.
TEST(Dicdictionary, ReadOnlyListsRefuseAddAndAddw) {
  for (std::uint16_t type : {kUserReadOnly, std::uint16_t{TypeMainLexicon}}) {
    dicdictionary list(type);
    EXPECT_EQ(list.add(u"verbum"), 0u);
    EXPECT_EQ(list.addw(u"verbum"), 0u);
    EXPECT_TRUE(list.wordSet.empty()) << type;
  }
}

// 511 units is the longest word allowed. A 512-unit word is neither added, removed nor found in
// either form, so it is refused rather than cut to a 511-unit prefix that would hit the stored
// word.
TEST(Dicdictionary, WordsLongerThan511UnitsAreRefusedNotCut) {
  dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
  const std::u16string longest(511, u'a');
  const std::u16string tooLong(512, u'a');
  list.add(tooLong.c_str());
  list.addw(tooLong.c_str());
  EXPECT_TRUE(list.wordSet.empty());

  list.add(longest.c_str());
  EXPECT_EQ(list.wordSet, Words{longest});
  list.remove(tooLong.c_str());
  EXPECT_EQ(list.wordSet, Words{longest});
  std::uint32_t out = 0;
  EXPECT_EQ(list.findw(tooLong.c_str(), &out, 0), 0u);
  EXPECT_EQ(list.findw(longest.c_str(), &out, 0), 1u);
  const std::string narrowTooLong(512, 'a');
  EXPECT_EQ(list.find(reinterpret_cast<const unsigned char*>(narrowTooLong.c_str()), &out, 0), 0u);
}

// remove narrows its argument as add does, so the ligature word stored through add is found and
// erased while aqua stays.
TEST(Dicdictionary, RemoveFromASessionListErasesTheNarrowForm) {
  dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
  list.add(u"c\u0153lum");
  list.add(u"aqua");
  list.remove(u"c\u0153lum");
  EXPECT_EQ(list.wordSet, Words{u"aqua"});
}

// Words read from the file are held in wide form. remove of the straight-apostrophe spelling still
// erases the curly-apostrophe entry, with no blocks involved.
TEST_F(UserLexicon, RemoveWorksOnAUserLexicon) {
  Open(WordFile({u"alpha", u"beta", u"l\u2019arbre"}));
  ASSERT_EQ(list.entryCount, 0u);
  list.remove(u"beta");
  list.remove(u"l'arbre");  // stored in its wide form by the file reader
  EXPECT_EQ(list.wordSet, Words{u"alpha"});
}

// remove finds Greek words through their wide form, whether given with tonos or not. With both
// erased, close writes only the mark.
TEST_F(UserLexicon, RemoveFindsGreekWordsByTheirWideForm) {
  Open(WordFile({u"\u1f00\u03bd\u03ae\u03c1"}));
  list.addw(u"\u03bb\u03cc\u03b3\u03bf\u03c2");
  list.remove(u"\u03bb\u03cc\u03b3\u03bf\u03c2");  // tonos form of the stored oxia form
  list.remove(u"\u1f00\u03bd\u03ae\u03c1");
  EXPECT_TRUE(list.wordSet.empty());
  EXPECT_EQ(list.close(0), 0u);
  EXPECT_EQ(FileContent(), (Bytes{0xFF, 0xFE}));
}

// ---- getlist ---------------------------------------------------------------------

constexpr char16_t kUntouched = 0xBEEF;

// What one getlist call reported: the written part of the buffer, the units used and the number of
// words.
struct Listing {
  std::u16string buffer;
  std::uint32_t charsUsed;
  std::uint32_t itemCount;
};

// Four units of kUntouched past the capacity show any write beyond charsUsed, even past the
// capacity. status is preset to 77 to show getlist leaves it alone, and items is null because item
// slots are not used.
Listing RunGetlist(dicdictionary& list, std::uint32_t start, std::uint32_t capacity) {
  std::u16string buffer(capacity + 4, kUntouched);
  CheckResult result{};
  result.suggestions = buffer.data();
  result.items = nullptr;  // not consulted
  result.itemCapacity = 0;
  result.status = 77;
  result.bufferCapacity = capacity;
  EXPECT_EQ(list.getlist(start, &result), 0u);
  EXPECT_EQ(result.status, 77u);
  EXPECT_EQ(buffer.substr(result.charsUsed), std::u16string(capacity + 4 - result.charsUsed, kUntouched));
  return {buffer.substr(0, result.charsUsed), result.charsUsed, result.itemCount};
}

TEST(Dicdictionary, GetlistWritesTheWordsThatFitFromTheStartIndex) {
  dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
  list.add(u"c");
  list.add(u"ab");
  struct Case {
    std::uint32_t start;
    std::uint32_t capacity;
    std::u16string written;
    std::uint32_t items;
  };
  // Each word is written with its terminating zero, and only whole words fit. ab needs 3 units and
  // c needs 2, so a capacity of 5 takes both, 4 or 3 take ab only and 2 takes none. A start of 1
  // skips ab, and any start at or past the size, up to 0xFFFFFFFF, writes nothing.
  const Case cases[] = {
      {0, 5, std::u16string(u"ab\0c\0", 5), 2},
      {0, 100, std::u16string(u"ab\0c\0", 5), 2},
      {0, 4, std::u16string(u"ab\0", 3), 1},
      {0, 3, std::u16string(u"ab\0", 3), 1},
      {0, 2, u"", 0},
      {0, 0, u"", 0},
      {1, 5, std::u16string(u"c\0", 2), 1},
      {2, 5, u"", 0},
      {0xFFFFFFFF, 5, u"", 0},
  };
  for (const Case& c : cases) {
    const Listing listing = RunGetlist(list, c.start, c.capacity);
    EXPECT_EQ(listing.buffer, c.written) << c.start << " " << c.capacity;
    EXPECT_EQ(listing.charsUsed, c.written.size()) << c.start << " " << c.capacity;
    EXPECT_EQ(listing.itemCount, c.items) << c.start << " " << c.capacity;
  }
}

TEST(Dicdictionary, GetlistPagesThroughAListLargerThan65535Units) {
  dicdictionary list(u"IgnoreAlways", LatinLanguageId, TypeIgnoreAlways);
  // Each word is 400 units, 401 with its zero. The first 3 letters follow i/26 (0 to 7) and the
  // other 397 follow i%26, so all 200 words differ.
  for (int i = 0; i < 200; ++i) list.addw((std::u16string(3, u'a' + i / 26) + std::u16string(397, u'a' + i % 26)).c_str());
  ASSERT_EQ(list.wordSet.size(), 200u);

  const Listing first = RunGetlist(list, 0, 100000);
  // One call stops within 65535 units however large the buffer is: 65535/401 gives 163 words, or
  // 65363 units.
  EXPECT_EQ(first.itemCount, 65535u / 401u);
  EXPECT_EQ(first.charsUsed, first.itemCount * 401u);
  // Starting from index 163, the second call returns the other 37 words, and its first word is the
  // one at that position in set order.
  const Listing rest = RunGetlist(list, first.itemCount, 100000);
  EXPECT_EQ(first.itemCount + rest.itemCount, 200u);
  EXPECT_EQ(rest.buffer.substr(0, 400), *std::next(list.wordSet.begin(), first.itemCount));
}

}  // namespace
