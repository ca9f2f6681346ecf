/*
 * Tests the user dictionary file format: UTF-16LE text after an FF FE mark, one entry per line.
 * ReadUserDictionaryFile hands each raw line, end included, to a callback and returns a
 * UserFileRead result. LineWord turns a line into a word or refuses it. ReadUserFileContent splits
 * a file into stored words and kept lines, and UserDictionaryFileBytes writes both back. Test
 * bytes go through a real file in a temporary folder.
 */
#include "engine/user_dictionary_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "user_file_bytes.h"

namespace {

using testing_support::AppendUtf16;
using testing_support::MarkedFile;
using testing_support::TempFolder;
using testing_support::WordFile;
using testing_support::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Lines = std::vector<std::u16string>;

struct Outcome {
  UserFileRead result;
  Lines lines;
};

Outcome ReadFile(const std::u16string& path) {
  Outcome outcome{};
  outcome.result = ReadUserDictionaryFile(path.c_str(), [&](std::u16string_view line) {
    outcome.lines.emplace_back(line);
  });
  return outcome;
}

Outcome ReadBytesAsFile(const Bytes& bytes) {
  TempFolder folder;
  WriteBytes(folder.File("user.dic"), bytes);
  return ReadFile(folder.File16("user.dic"));
}

// An odd length leaves half a unit at the end, which the read is expected to drop.
Bytes WithOddByte(Bytes bytes) {
  bytes.push_back(0x41);
  return bytes;
}

TEST(UserDictionaryFile, HandsOnEachLineAsItStandsUpToItsLineFeed) {
  struct Case {
    const char* what;
    Bytes bytes;
    UserFileRead result;
    Lines lines;
  };
  // FF FE is the mark; a file without it, with FE FF, or of one byte gives NoMark and no lines.
  // Lines end at LF units, not at CR and not at bytes. So a lone CR stays in its line, and U+1F1A
  // and U+0A0D, whose bytes hold 1A or 0D 0A, split nothing.
  const Case cases[] = {
      {"empty file", Bytes{}, UserFileRead::Empty, {}},
      {"one byte", Bytes{0xFF}, UserFileRead::NoMark, {}},
      {"no mark", [] { Bytes b; AppendUtf16(b, u"a\r\n"); return b; }(), UserFileRead::NoMark, {}},
      {"big-endian mark", Bytes{0xFE, 0xFF, 0x00, 0x61}, UserFileRead::NoMark, {}},
      {"mark alone", MarkedFile(u""), UserFileRead::Read, {}},
      {"CR LF lines", MarkedFile(u"a\r\nb\r\n"), UserFileRead::Read, {u"a\r\n", u"b\r\n"}},
      {"LF lines, last unended", MarkedFile(u"a\nb"), UserFileRead::Read, {u"a\n", u"b"}},
      {"empty line between", MarkedFile(u"a\r\n\r\nb\r\n"), UserFileRead::Read, {u"a\r\n", u"\r\n", u"b\r\n"}},
      {"final CR without LF", MarkedFile(u"a\r"), UserFileRead::Read, {u"a\r"}},
      {"units with 1A and 0D 0A bytes", MarkedFile(u"\u1f1a\u03b1\r\n\u0a0d\r\nz\r\n"), UserFileRead::Read,
       {u"\u1f1a\u03b1\r\n", u"\u0a0d\r\n", u"z\r\n"}},
      {"odd final byte", WithOddByte(MarkedFile(u"a\r\nb")), UserFileRead::Read, {u"a\r\n", u"b"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = ReadBytesAsFile(c.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_EQ(outcome.lines, c.lines) << c.what;
  }
}

TEST(UserDictionaryFile, LineWordDropsTheLineEndAndRefusesWhatNoListHolds) {
  const std::u16string longest(511, u'x');
  const std::u16string tooLong(512, u'y');
  struct Case {
    std::u16string line;
    std::optional<std::u16string> word;
  };
  // One LF, and one CR before it or at the very end, is dropped, so a\r\r\n keeps a\r and an inner
  // CR stays. 511 units is the longest word; 512 units or any zero unit give no word, with or
  // without a line end.
  const Case cases[] = {
      {u"a\r\n", u"a"},
      {u"a\n", u"a"},
      {u"a", u"a"},
      {u"\r\n", u""},
      {u"a\r\r\n", u"a\r"},
      {u"a\rb\r\n", u"a\rb"},
      {u"a\r", u"a"},
      {longest + u"\r\n", longest},
      {tooLong + u"\r\n", std::nullopt},
      {tooLong, std::nullopt},
      {std::u16string(u"a\0b\r\n", 5), std::nullopt},
      {std::u16string(u"\0", 1), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto word = LineWord(c.line);
    EXPECT_EQ(word ? std::optional<std::u16string>(*word) : std::nullopt, c.word) << c.line.size();
  }
}

TEST(UserDictionaryFile, ReadsLinesAcrossReadChunks) {
  Lines words;
  Lines lines;
  for (int i = 0; i < 5000; ++i) {
    // Every word ends in U+0A0D, stored as bytes 0D 0A, so splitting on bytes instead of units
    // would break these lines.
    std::u16string word(1 + i % 7, u'\u1f00');
    word.push_back(u'\u0a0d');
    words.push_back(word);
    lines.push_back(word + u"\r\n");
  }
  lines.push_back(std::u16string(40000, u'z'));  // one line over several chunks
  Bytes file = WordFile(words);
  testing_support::AppendUtf16(file, lines.back());
  const Outcome outcome = ReadBytesAsFile(file);
  EXPECT_EQ(outcome.result, UserFileRead::Read);
  EXPECT_EQ(outcome.lines, lines);
}

TEST(UserDictionaryFile, ContentHoldsStoredWordsAndKeepsTheOtherLinesAsTheyStand) {
  TempFolder folder;
  const std::u16string tooLong(600, u'y');
  const std::u16string withZero(u"ab\0c\r\n", 6);
  WriteBytes(folder.File("user.dic"),
             MarkedFile(u"\u039b\u03cc\u03b3\u03bf\u03c2\r\n" + tooLong + u"\n" + withZero + u"b\r\n" + tooLong));
  UserFileContent content;
  EXPECT_EQ(ReadUserFileContent(folder.File16("user.dic").c_str(), content), UserFileRead::Read);
  // The stored word has U+1F79 where the file had U+03CC. Lines LineWord refuses, 600 units long
  // or holding a zero, stay in keptLines with their own ends, the last one unended.
  EXPECT_EQ(content.words, (WordSet{u"\u039b\u1f79\u03b3\u03bf\u03c2", u"b"}));
  EXPECT_EQ(content.keptLines, (Lines{tooLong + u"\n", withZero, tooLong}));
}

TEST(UserDictionaryFile, ReportsWhetherTheFileIsKnownWhole) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.File16("missing.dic")).result, UserFileRead::Missing);
  // Of the six results, just Read and Empty mean the file is known whole.
  EXPECT_TRUE(IsWholeRead(UserFileRead::Read));
  EXPECT_TRUE(IsWholeRead(UserFileRead::Empty));
  for (UserFileRead partial :
       {UserFileRead::Missing, UserFileRead::CannotOpen, UserFileRead::NoMark, UserFileRead::ReadFailed})
    EXPECT_FALSE(IsWholeRead(partial));
}

TEST(UserDictionaryFile, BytesHoldTheMarkAndEachWordWithCrLf) {
  EXPECT_EQ(UserDictionaryFileBytes({}), (Bytes{0xFF, 0xFE}));
  // Words are written in set order, here a, b, U+1F1A, as UTF-16LE with CR LF after each; an empty
  // word still gives a CR LF line.
  EXPECT_EQ(UserDictionaryFileBytes({u"b", u"a", u"\u1f1a"}),
            (Bytes{0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0, 'b', 0, 0x0D, 0, 0x0A, 0, 0x1A, 0x1F, 0x0D, 0, 0x0A, 0}));
  EXPECT_EQ(UserDictionaryFileBytes({u""}), (Bytes{0xFF, 0xFE, 0x0D, 0, 0x0A, 0}));
}

TEST(UserDictionaryFile, BytesKeepTheOtherLinesAfterTheWords) {
  // Lines keep their own ends; a last line without LF gets one.
  EXPECT_EQ(UserDictionaryFileBytes({u"b"}, {u"x\n", u"y\r\n", u"z\r", u"w"}),
            MarkedFile(u"b\r\nx\ny\r\nz\r\nw\r\n"));
}

}  // namespace
