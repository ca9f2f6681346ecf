// One table of profile-file cases: natively it runs against our own
// implementation, under wine64 against the Windows profile calls, so the two
// are shown to agree.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../common/temp_folder.h"
#include "profile_bytes.h"

namespace {

using testing_support::CountOf;
using testing_support::NarrowBytes;
using testing_support::ReadBytes;
using testing_support::StartsWithUtf16Mark;
using testing_support::TempFolder;
using testing_support::Utf16Bytes;
using testing_support::Utf16Text;
using testing_support::WriteBytes;

// Default for every string read. A result equals it only when the section or key was not found.
constexpr char16_t kMissing[] = u"<missing>";
// Default for integer reads, returned for a missing key and for an empty value.
constexpr std::int32_t kFallback = 77;

// Reads into a zero-filled 128-unit buffer and returns the text up to its terminator.
std::u16string ReadString(const std::u16string& path, const char16_t* section, const char16_t* key) {
  char16_t value[128] = {};
  platform::ReadProfileString(path.c_str(), section, key, kMissing, value, 128);
  return value;
}

struct ReadCase {
  const char* name;
  std::optional<std::vector<unsigned char>> file;  // nullopt: no file
  const char16_t* section;
  const char16_t* key;
  std::u16string text;
  std::uint32_t number;
};

// Sections and keys match regardless of A to Z case, and blanks around names and values are
// trimmed. The first key of a name wins, and only the first section of a name is searched. Integer
// reads take leading digits with an optional sign: "12abc" gives 12, "abc" gives 0, and "-3" wraps
// to 0xFFFFFFFD in the unsigned result.
const ReadCase kReadCases[] = {
    {"no file", std::nullopt, u"COL", u"k", kMissing, kFallback},
    {"plain value", NarrowBytes("[COL]\r\nlogUnknownWords=1\r\n"), u"COL", u"logUnknownWords", u"1", 1},
    {"names in other case", NarrowBytes("[col]\r\nLOGUNKNOWNWORDS=2\r\n"), u"COL", u"logUnknownWords", u"2", 2},
    {"first key wins", NarrowBytes("[COL]\r\na=1\r\na=2\r\n"), u"COL", u"A", u"1", 1},
    {"only the first section of the name", NarrowBytes("[COL]\r\nb=1\r\n[COL]\r\na=2\r\n"), u"COL", u"a", kMissing,
     kFallback},
    {"key of another section", NarrowBytes("[A]\r\nk=1\r\n[B]\r\nj=2\r\n"), u"B", u"k", kMissing, kFallback},
    {"key before any section", NarrowBytes("k=1\r\n[COL]\r\n"), u"COL", u"k", kMissing, kFallback},
    {"no such section", NarrowBytes("[COLUMN]\r\nk=1\r\n"), u"COL", u"k", kMissing, kFallback},
    {"blanks around names and value", NarrowBytes("  [COL]  \r\n  k  =  42  \r\n"), u"COL", u"k", u"42", 42},
    {"line feeds alone", NarrowBytes("[COL]\nk=3\n"), u"COL", u"k", u"3", 3},
    {"no final line break", NarrowBytes("[COL]\r\nk=5"), u"COL", u"k", u"5", 5},
    {"digits then letters", NarrowBytes("[COL]\r\nk=12abc\r\n"), u"COL", u"k", u"12abc", 12},
    {"minus sign", NarrowBytes("[COL]\r\nk=-3\r\n"), u"COL", u"k", u"-3", 0xFFFFFFFDu},
    {"plus sign", NarrowBytes("[COL]\r\nk=+7\r\n"), u"COL", u"k", u"+7", 7},
    {"no digits", NarrowBytes("[COL]\r\nk=abc\r\n"), u"COL", u"k", u"abc", 0},
    {"empty value", NarrowBytes("[COL]\r\nk=\r\n"), u"COL", u"k", u"", kFallback},
    {"line without equals sign", NarrowBytes("[COL]\r\nk\r\nj=1\r\n"), u"COL", u"k", kMissing, kFallback},
    {"UTF-16 value", Utf16Bytes(u"[COL]\r\nk=\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2\r\n"), u"COL", u"k",
     u"\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2", 0},
    {"UTF-16 number", Utf16Bytes(u"[COL]\r\nvariant-dictionary=12\r\n"), u"COL", u"variant-dictionary", u"12", 12},
    {"polytonic key in the same case",
     Utf16Bytes(u"// UNKNOWN WORDS UNICODE FILE\r\n[greekUnknownWords]\r\n\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2=\r\n"),
     u"greekunknownwords", u"\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2", u"", kFallback},
    // The profile calls fold only A to Z: other capitals name other keys.
    {"polytonic key in other case",
     Utf16Bytes(u"[greekUnknownWords]\r\n\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2=\r\n"),
     u"greekUnknownWords", u"\u1F04\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2", kMissing, kFallback},
    {"ligature key in other case", Utf16Bytes(u"[LatinUnknownWords]\r\nc\u0153lum=x\r\n"), u"LatinUnknownWords",
     u"C\u0152lum", kMissing, kFallback},
};

// Each case gets a fresh folder. When file is nullopt nothing is written, so the path names a
// missing file.
TEST(Profile, ReadsFollowTheProfileRules) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.file) WriteBytes(folder.File("settings.ini"), *c.file);
    const std::u16string path = folder.File16("settings.ini");
    EXPECT_EQ(ReadString(path, c.section, c.key), c.text);
    EXPECT_EQ(platform::ReadProfileInt(path.c_str(), c.section, c.key, kFallback), c.number);
  }
}

// Four units hold three characters and the terminator, so "abcdef" is cut to "abc" and the call
// returns 3, the count copied.
TEST(Profile, ReadStringCutsALongValueToTheBuffer) {
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), NarrowBytes("[COL]\r\nk=abcdef\r\n"));
  char16_t value[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_EQ(platform::ReadProfileString(folder.File16("a.ini").c_str(), u"COL", u"k", u"", value, 4), 3u);
  EXPECT_EQ(std::u16string(value), u"abc");
}

// A new file is written in single bytes with no UTF-16 mark, and its number reads back as 11.
TEST(Profile, WriteCreatesAMissingFileInSingleBytes) {
  TempFolder folder;
  const std::u16string path = folder.File16("settings.ini");
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"COL", u"variant-dictionary", u"11"));
  EXPECT_EQ(platform::ReadProfileInt(path.c_str(), u"COL", u"variant-dictionary", 0), 11u);
  EXPECT_FALSE(StartsWithUtf16Mark(ReadBytes(folder.File("settings.ini"))));
}

// The write fails, and the missing folder is not created for it.
TEST(Profile, WriteIntoAMissingFolderCreatesNothing) {
  TempFolder folder;
  const std::u16string path = folder.File16("absent") + u"/settings.ini";
  EXPECT_FALSE(platform::WriteProfileString(path.c_str(), u"COL", u"k", u"1"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("absent")));
}

// The write names section and key in other case, yet replaces a=1 in COL. The same key in section
// X keeps 9.
TEST(Profile, WriteReplacesTheValueOfAnExistingKeyAndKeepsTheOthers) {
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), NarrowBytes("[COL]\r\na=1\r\nb=2\r\n[X]\r\na=9\r\n"));
  const std::u16string path = folder.File16("a.ini");
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"col", u"A", u"5"));
  EXPECT_EQ(ReadString(path, u"COL", u"a"), u"5");
  EXPECT_EQ(ReadString(path, u"COL", u"b"), u"2");
  EXPECT_EQ(ReadString(path, u"X", u"a"), u"9");
}

// z goes into A even though B follows after a blank line, and C becomes a new section. Every
// earlier key still reads back.
TEST(Profile, WriteAddsANewKeyToItsSectionAndANewSectionAtTheEnd) {
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), NarrowBytes("[A]\r\nx=1\r\n\r\n[B]\r\ny=2"));
  const std::u16string path = folder.File16("a.ini");
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"A", u"z", u"3"));
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"C", u"w", u"4"));
  EXPECT_EQ(ReadString(path, u"A", u"z"), u"3");
  EXPECT_EQ(ReadString(path, u"B", u"z"), kMissing);
  EXPECT_EQ(ReadString(path, u"A", u"x"), u"1");
  EXPECT_EQ(ReadString(path, u"B", u"y"), u"2");
  EXPECT_EQ(ReadString(path, u"C", u"w"), u"4");
}

// Polytonic Greek key beginning with a capital that lies outside A to Z, so no case folding
// applies to it.
constexpr char16_t kAnthroposCapital[] = u"\u1F0C\u03BD\u03B8\u03C1\u03C9\u03C0\u03BF\u03C2";
// Header line written before any section. The tests require it to stay at text position 0.
constexpr char16_t kHeader[] = u"// UNKNOWN WORDS UNICODE FILE\r\n";

TEST(Profile, WriteKeepsAUtf16FileInUtf16) {
  TempFolder folder;
  WriteBytes(folder.File("unknown-words.ini"), Utf16Bytes(kHeader));
  const std::u16string path = folder.File16("unknown-words.ini");
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"greekUnknownWords", kAnthroposCapital, u""));
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"LatinUnknownWords", u"c\u0153lum", u""));
  const auto bytes = ReadBytes(folder.File("unknown-words.ini"));
  // The mark stays, and each new section and key appears once, in UTF-16.
  ASSERT_TRUE(StartsWithUtf16Mark(bytes));
  const std::u16string text = Utf16Text(bytes);
  EXPECT_EQ(text.find(kHeader), 0u);
  EXPECT_EQ(CountOf(text, u"[greekUnknownWords]"), 1u);
  EXPECT_EQ(CountOf(text, std::u16string(kAnthroposCapital) + u"="), 1u);
  EXPECT_EQ(CountOf(text, u"c\u0153lum="), 1u);
  EXPECT_EQ(ReadString(path, u"greekUnknownWords", kAnthroposCapital), u"");
}

TEST(Profile, WriteOfAKeyInAnotherCaseKeepsOneLine) {
  TempFolder folder;
  WriteBytes(folder.File("unknown-words.ini"), Utf16Bytes(kHeader));
  const std::u16string path = folder.File16("unknown-words.ini");
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"LatinUnknownWords", u"Caelum", u""));
  // Section and key come in other ASCII case, so this must update the existing line. No AELUM
  // spelling enters the file, and Caelum= stays once.
  ASSERT_TRUE(platform::WriteProfileString(path.c_str(), u"latinunknownwords", u"cAELUM", u""));
  const std::u16string text = Utf16Text(ReadBytes(folder.File("unknown-words.ini")));
  EXPECT_EQ(CountOf(text, u"Caelum="), 1u);
  EXPECT_EQ(CountOf(text, u"AELUM"), 0u);
  EXPECT_EQ(CountOf(text, u"nknownWords]"), 1u);
}

// Builds a three-unit key: w, then a capital from word % 26, then a small letter from word / 26.
// For example 27 gives wBb, and 0 to 39 give 40 different keys.
std::u16string WordKey(int word) {
  const char16_t key[] = {u'w', static_cast<char16_t>(u'A' + word % 26), static_cast<char16_t>(u'a' + word / 26), 0};
  return key;
}

// Two writers per section, as two sessions (or two hosts) logging the same
// words: every word ends up on exactly one line of its section.
TEST(Profile, ConcurrentWritersKeepOneLinePerWordInEachSection) {
  TempFolder folder;
  WriteBytes(folder.File("unknown-words.ini"), Utf16Bytes(kHeader));
  const std::u16string path = folder.File16("unknown-words.ini");
  constexpr int kWords = 40;
  const char16_t* sections[] = {u"LatinUnknownWords", u"greekUnknownWords"};
  std::vector<std::thread> writers;
  // Four threads, two per section through writer % 2, write the same 40 keys in the same order, so
  // two writers race on every line.
  for (int writer = 0; writer < 4; ++writer) {
    writers.emplace_back([&, writer] {
      for (int word = 0; word < kWords; ++word)
        platform::WriteProfileString(path.c_str(), sections[writer % 2], WordKey(word).c_str(), u"");
    });
  }
  for (std::thread& writer : writers) writer.join();
  const std::u16string text = Utf16Text(ReadBytes(folder.File("unknown-words.ini")));
  EXPECT_EQ(CountOf(text, u"[LatinUnknownWords]"), 1u);
  EXPECT_EQ(CountOf(text, u"[greekUnknownWords]"), 1u);
  for (int word = 0; word < kWords; ++word) {
    const std::u16string key = WordKey(word);
    // The leading line feed anchors each count at the start of a line.
    EXPECT_EQ(CountOf(text, std::u16string(u"\n").append(key).append(u"=")), 2u) << word;  // once in each section
    // Every key still reads back with an empty value in both sections.
    for (const char16_t* section : sections) EXPECT_EQ(ReadString(path, section, key.c_str()), u"");
  }
}

}  // namespace
