#include "engine/user_dictionary_file.h"

#include <gtest/gtest.h>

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

Bytes WithOddByte(Bytes bytes) {
  bytes.push_back(0x41);
  return bytes;
}

TEST(UserDictionaryFile, SplitsLinesAtLineFeedsAndDropsOneCarriageReturn) {
  struct Case {
    const char* what;
    Bytes bytes;
    UserFileRead result;
    Lines lines;
  };
  const Case cases[] = {
      {"empty file", Bytes{}, UserFileRead::NoMark, {}},
      {"one byte", Bytes{0xFF}, UserFileRead::NoMark, {}},
      {"no mark", [] { Bytes b; AppendUtf16(b, u"a\r\n"); return b; }(), UserFileRead::NoMark, {}},
      {"big-endian mark", Bytes{0xFE, 0xFF, 0x00, 0x61}, UserFileRead::NoMark, {}},
      {"mark alone", MarkedFile(u""), UserFileRead::Read, {}},
      {"CR LF lines", MarkedFile(u"a\r\nb\r\n"), UserFileRead::Read, {u"a", u"b"}},
      {"LF lines, last unended", MarkedFile(u"a\nb"), UserFileRead::Read, {u"a", u"b"}},
      {"empty line between", MarkedFile(u"a\r\n\r\nb\r\n"), UserFileRead::Read, {u"a", u"", u"b"}},
      {"single empty line", MarkedFile(u"\r\n"), UserFileRead::Read, {u""}},
      {"only one CR dropped", MarkedFile(u"a\r\r\n"), UserFileRead::Read, {u"a\r"}},
      {"inner CR kept", MarkedFile(u"a\rb\r\n"), UserFileRead::Read, {u"a\rb"}},
      {"final CR without LF", MarkedFile(u"a\r"), UserFileRead::Read, {u"a"}},
      {"units with 1A and 0D 0A bytes", MarkedFile(u"\u1f1a\u03b1\r\n\u0a0d\r\nz\r\n"), UserFileRead::Read,
       {u"\u1f1a\u03b1", u"\u0a0d", u"z"}},
      {"odd final byte", WithOddByte(MarkedFile(u"a\r\nb")), UserFileRead::Read, {u"a", u"b"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = ReadBytesAsFile(c.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_EQ(outcome.lines, c.lines) << c.what;
  }
}

TEST(UserDictionaryFile, SkipsLinesLongerThan511UnitsWhole) {
  const std::u16string longest(511, u'x');
  const std::u16string tooLong(512, u'y');
  const std::u16string farTooLong(5000, u'z');
  const Outcome outcome = ReadBytesAsFile(
      MarkedFile(longest + u"\r\n" + tooLong + u"\r\n" + farTooLong + u"\nb\r\n" + tooLong));
  EXPECT_EQ(outcome.result, UserFileRead::Read);
  EXPECT_EQ(outcome.lines, (Lines{longest, u"b"}));
}

TEST(UserDictionaryFile, ReadsLinesAcrossReadChunks) {
  Lines words;
  for (int i = 0; i < 5000; ++i) {
    std::u16string word(1 + i % 7, u'\u1f00');
    word.push_back(u'\u0a0d');
    words.push_back(word);
  }
  const Outcome outcome = ReadBytesAsFile(WordFile(words));
  EXPECT_EQ(outcome.result, UserFileRead::Read);
  EXPECT_EQ(outcome.lines, words);
}

TEST(UserDictionaryFile, ReportsAMissingFile) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.File16("missing.dic")).result, UserFileRead::CannotOpen);
}

TEST(UserDictionaryFile, BytesHoldTheMarkAndEachWordWithCrLf) {
  EXPECT_EQ(UserDictionaryFileBytes({}), (Bytes{0xFF, 0xFE}));
  EXPECT_EQ(UserDictionaryFileBytes({u"b", u"a", u"\u1f1a"}),
            (Bytes{0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0, 'b', 0, 0x0D, 0, 0x0A, 0, 0x1A, 0x1F, 0x0D, 0, 0x0A, 0}));
  EXPECT_EQ(UserDictionaryFileBytes({u""}), (Bytes{0xFF, 0xFE, 0x0D, 0, 0x0A, 0}));
}

}  // namespace
