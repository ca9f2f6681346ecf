/*
 * Tests the word normalisers that prepare typed words for lookup. NormaliseWord rewrites
 * single-byte words: apostrophe forms become ', soft hyphens 0xAD are dropped, both rules sparing
 * the first byte, and on request an ASCII first capital is lowered. NormaliseGreekWord applies its
 * own rules to UTF-16 Greek; both update the length they are given and refuse a word too long for
 * kWordCapacity rather than cut it. NarrowToAnsi maps UTF-16 to one byte per unit, and
 * FixLigatureCodes repairs ligature codes. One test checks the Greek rules against the tonos table
 * used to make main lexicons, so typed words and lexicon lines agree.
 */
#include "engine/normalise.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../common/build_file.h"
#include "../common/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const char* text) { return Bytes(text, text + std::char_traits<char>::length(text)); }

// The source is handed over without a terminating zero, so the sanitizers
// catch any read past the length.
struct NarrowRun {
  Bytes word;
  std::uint16_t length;
  bool fitted;
};
// NormaliseWord takes length by reference and leaves the normalised length there; the result is
// read from out up to its zero, so out must be zero-ended even for a refused word.
NarrowRun RunNormaliseWord(const Bytes& source, std::uint16_t length, LowerFirst lowerFirst) {
  unsigned char out[kWordCapacity];
  std::vector<unsigned char> copy(source);
  const bool fitted = NormaliseWord(out, copy.data(), lowerFirst, length);
  return {Bytes(out, out + std::char_traits<char>::length(reinterpret_cast<char*>(out))), length, fitted};
}

struct WideRun {
  std::u16string word;
  std::uint16_t length;
  bool fitted;
};
WideRun RunNormaliseGreekWord(const std::u16string& source, std::uint16_t length, LowerFirst lowerFirst) {
  char16_t out[kWordCapacity];
  std::vector<char16_t> copy(source.begin(), source.end());
  const bool fitted = NormaliseGreekWord(out, copy.data(), lowerFirst, length);
  return {std::u16string(out), length, fitted};
}

TEST(NormaliseWord, UnifiesApostrophesDropsSoftHyphensAndLowersOnlyAsciiCapitals) {
  struct Case {
    const char* what;
    Bytes source;
    std::uint16_t length;
    LowerFirst lowerFirst;
    Bytes expected;
    std::uint16_t expectedLength;
  };
  // Each case gives source, input length, lowering choice, expected bytes and expected length: a,
  // two 0xAD, b with length 4 loses both soft hyphens and returns length 2, and arbre vert with
  // length 5 stops before the blank.
  const Case cases[] = {
      {"right quote", BytesOf("l\x92" "arbre"), 7, KeepFirstLetter, BytesOf("l'arbre"), 7},
      {"soft hyphen", BytesOf("ar\xAD" "bre"), 6, KeepFirstLetter, BytesOf("arbre"), 5},
      {"every apostrophe form", BytesOf("a'`\x91\x92\xB4"), 6, KeepFirstLetter, BytesOf("a'''''"), 6},
      {"two soft hyphens", BytesOf("a\xAD\xAD" "b"), 4, KeepFirstLetter, BytesOf("ab"), 2},
      {"lowered", BytesOf("Roma"), 4, LowerFirstLetter, BytesOf("roma"), 4},
      {"not lowered", BytesOf("Roma"), 4, KeepFirstLetter, BytesOf("Roma"), 4},
      {"only the first", BytesOf("ROMA"), 4, LowerFirstLetter, BytesOf("rOMA"), 4},
      {"accented capital", BytesOf("\xC9tat"), 4, LowerFirstLetter, BytesOf("\xC9tat"), 4},
      {"ligature capital", BytesOf("\x8C" "dipus"), 6, LowerFirstLetter, BytesOf("\x8C" "dipus"), 6},
      {"AE capital", BytesOf("\xC6" "gypt"), 5, LowerFirstLetter, BytesOf("\xC6" "gypt"), 5},
      {"first apostrophe kept", BytesOf("\x92" "a\x92"), 3, KeepFirstLetter, BytesOf("\x92" "a'"), 3},
      {"first soft hyphen kept", BytesOf("\xAD" "a\xAD"), 3, KeepFirstLetter, BytesOf("\xAD" "a"), 2},
      {"word inside a text", BytesOf("arbre vert"), 5, KeepFirstLetter, BytesOf("arbre"), 5},
      {"stops at a zero", Bytes{'a', 'b', 0, 'c'}, 4, KeepFirstLetter, BytesOf("ab"), 2},
      {"empty", Bytes{}, 0, LowerFirstLetter, Bytes{}, 0},
  };
  for (const Case& c : cases) {
    const NarrowRun run = RunNormaliseWord(c.source, c.length, c.lowerFirst);
    EXPECT_TRUE(run.fitted) << c.what;
    EXPECT_EQ(run.word, c.expected) << c.what;
    EXPECT_EQ(run.length, c.expectedLength) << c.what;
  }
}

// 511 bytes fit; 512 bytes with one soft hyphen also fit because the limit applies to the
// normalised length; 600 bytes are refused with an empty result and length 0.
TEST(NormaliseWord, RefusesAWordLongerThanTheBufferInsteadOfCuttingIt) {
  EXPECT_TRUE(RunNormaliseWord(Bytes(511, 'a'), 511, KeepFirstLetter).fitted);
  Bytes withHyphen(511, 'a');
  withHyphen.insert(withHyphen.begin() + 5, 0xAD);  // 512 bytes, 511 once normalised
  const NarrowRun shortened = RunNormaliseWord(withHyphen, 512, KeepFirstLetter);
  EXPECT_TRUE(shortened.fitted);
  EXPECT_EQ(shortened.length, 511);

  const NarrowRun tooLong = RunNormaliseWord(Bytes(600, 'a'), 600, KeepFirstLetter);
  EXPECT_FALSE(tooLong.fitted);
  EXPECT_TRUE(tooLong.word.empty());
  EXPECT_EQ(tooLong.length, 0);
}

TEST(IsInApostropheSet, HoldsExactlyTheFiveForms) {
  int members = 0;
  // Counting over all 256 bytes proves the set holds no byte beyond the five checked below.
  for (int byte = 0; byte < 256; ++byte) members += IsInApostropheSet(static_cast<unsigned char>(byte));
  EXPECT_EQ(members, 5);
  for (unsigned char byte : {0x27, 0x60, 0x91, 0x92, 0xB4}) EXPECT_TRUE(IsInApostropheSet(byte)) << int(byte);
}

TEST(NormaliseGreekWord, AppliesTheGreekRulesAfterTheFirstUnit) {
  struct Case {
    const char* what;
    std::u16string source;
    std::uint16_t length;
    std::u16string expected;
    std::uint16_t expectedLength;
  };
  // A numeral sign U+0374 is dropped when last and becomes U+2019 inside; a final psili U+1FBF is
  // dropped but an inner one kept; with length 2, alpha, numeral sign, beta treats the sign as
  // last, giving alpha with length 1.
  const Case cases[] = {
      {"tonos to oxia", u"\u03bb\u03cc\u03b3\u03bf\u03c2", 5, u"\u03bb\u1f79\u03b3\u03bf\u03c2", 5},
      {"first tonos kept", u"\u03cc\u03c2", 2, u"\u03cc\u03c2", 2},
      {"final numeral sign", u"\u03b1\u0374", 2, u"\u03b1", 1},
      {"inner numeral sign", u"\u03b1\u0374\u03b2", 3, u"\u03b1\u2019\u03b2", 3},
      {"numeral sign after hyphen", u"\u03b1\u00ad\u03b2\u0374", 4, u"\u03b1\u03b2", 2},
      {"final psili", u"\u03b1\u03c0\u1fbf", 3, u"\u03b1\u03c0", 2},
      {"inner psili", u"\u03b1\u1fbf\u03b2", 3, u"\u03b1\u1fbf\u03b2", 3},
      {"apostrophe and koronis", u"\u03b1'\u1fbd", 3, u"\u03b1\u2019\u2019", 3},
      {"soft hyphen", u"\u03bb\u00ad\u03bf", 3, u"\u03bb\u03bf", 2},
      {"first apostrophe kept", u"'\u03b1", 2, u"'\u03b1", 2},
      {"first soft hyphen kept", u"\u00ad\u03b1", 2, u"\u00ad\u03b1", 2},
      {"first numeral sign kept", u"\u0374", 1, u"\u0374", 1},
      {"last within the length", u"\u03b1\u0374\u03b2", 2, u"\u03b1", 1},
      {"word inside a text", u"\u03bb\u03cc\u03b3\u03bf\u03c2 \u03ba", 5, u"\u03bb\u1f79\u03b3\u03bf\u03c2", 5},
      {"latin untouched", u"c\u0153lum", 5, u"c\u0153lum", 5},
      {"empty", u"", 0, u"", 0},
  };
  for (const Case& c : cases) {
    const WideRun run = RunNormaliseGreekWord(c.source, c.length, KeepFirstLetter);
    EXPECT_TRUE(run.fitted) << c.what;
    EXPECT_EQ(run.word, c.expected) << c.what;
    EXPECT_EQ(run.length, c.expectedLength) << c.what;
  }
}

TEST(NormaliseGreekWord, ReplacesEveryTonosLetterByItsOxiaForm) {
  const std::pair<char16_t, char16_t> pairs[] = {
      {0x03AC, 0x1F71}, {0x03AD, 0x1F73}, {0x03AE, 0x1F75}, {0x03AF, 0x1F77}, {0x03CC, 0x1F79}, {0x03CD, 0x1F7B},
      {0x03CE, 0x1F7D}, {0x0386, 0x1FBB}, {0x0388, 0x1FC9}, {0x0389, 0x1FCB}, {0x038A, 0x1FDB}, {0x038C, 0x1FF9},
      {0x038E, 0x1FEB}, {0x038F, 0x1FFB}, {0x0390, 0x1FD3}, {0x03B0, 0x1FE3},
  };
  for (const auto& [tonos, oxia] : pairs) {
    // Kappa comes first so each tonos letter sits after the first unit, where the rule applies.
    const WideRun run = RunNormaliseGreekWord(std::u16string{u'\u03ba', tonos}, 2, KeepFirstLetter);
    EXPECT_EQ(run.word, (std::u16string{u'\u03ba', oxia})) << std::hex << int(tonos);
  }
}

// The tonos letters and their oxia letters as scripts/make-lex.sh reads them.
std::map<char16_t, char16_t> WordListTonosTable() {
  // GREEK_TONOS_TABLE names the table file; empty lines and lines starting with # are skipped, and
  // every other line must hold two U+ code points.
  const std::vector<unsigned char> bytes =
      testing_support::ReadBytes(std::filesystem::path(testing_support::MachinePath(GREEK_TONOS_TABLE)));
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::map<char16_t, char16_t> table;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    unsigned tonos = 0;
    unsigned oxia = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "U+%4X U+%4X", &tonos, &oxia), 2) << line;
    table[static_cast<char16_t>(tonos)] = static_cast<char16_t>(oxia);
  }
  return table;
}

// Main lexicons are made with the table, typed words normalised with the
// engine's: after the first unit, exactly the table's letters change, into
// its oxia letters (besides the units the other rules name).
TEST(NormaliseGreekWord, ReplacesExactlyTheLettersOfTheWordListTonosTable) {
  const std::map<char16_t, char16_t> table = WordListTonosTable();
  ASSERT_FALSE(table.empty());
  const std::set<char16_t> otherRules = {0x00AD, 0x0027, 0x1FBD, 0x0374};
  // Every unit from 1 to 0xFFFF is placed between two alphas; zero is left out since it would end
  // the word, and units handled by the other rules are not checked.
  for (std::uint32_t code = 1; code <= 0xFFFF; ++code) {
    const auto unit = static_cast<char16_t>(code);
    const std::u16string source{u'\u03b1', unit, u'\u03b1'};
    const std::u16string word = RunNormaliseGreekWord(source, 3, KeepFirstLetter).word;
    if (const auto pair = table.find(unit); pair != table.end()) {
      EXPECT_EQ(word, (std::u16string{u'\u03b1', pair->second, u'\u03b1'})) << std::hex << code;
    } else if (!otherRules.contains(unit)) {
      EXPECT_EQ(word, source) << std::hex << code;
    }
  }
}

TEST(NormaliseGreekWord, LowersOnlyGreekCapitalsAsTheFirstLetter) {
  struct Case {
    char16_t first;
    LowerFirst lowerFirst;
    char16_t expected;
  };
  // Greek capitals, including those with breathings or iota subscript, lower when first and
  // LowerFirstLetter is asked; the tonos capital 0x0386, lowercase letters and Latin R stay, and
  // the second unit, a capital alpha, is never lowered.
  const Case cases[] = {
      {0x0391, LowerFirstLetter, 0x03B1}, {0x03AB, LowerFirstLetter, 0x03CB}, {0x1F0C, LowerFirstLetter, 0x1F04},
      {0x1F88, LowerFirstLetter, 0x1F80}, {0x1FEC, LowerFirstLetter, 0x1FE5}, {0x0386, LowerFirstLetter, 0x0386},
      {0x1F79, LowerFirstLetter, 0x1F79}, {0x1F7D, LowerFirstLetter, 0x1F7D}, {0x1F04, LowerFirstLetter, 0x1F04},
      {u'R', LowerFirstLetter, u'R'},     {0x0391, KeepFirstLetter, 0x0391},  {0x1F0C, KeepFirstLetter, 0x1F0C},
  };
  for (const Case& c : cases) {
    const WideRun run = RunNormaliseGreekWord(std::u16string{c.first, u'\u0391'}, 2, c.lowerFirst);
    EXPECT_EQ(run.word, (std::u16string{c.expected, u'\u0391'})) << std::hex << int(c.first);
  }
}

TEST(NormaliseGreekWord, RefusesAWordLongerThanTheBufferInsteadOfCuttingIt) {
  EXPECT_TRUE(RunNormaliseGreekWord(std::u16string(511, u'\u03b1'), 511, KeepFirstLetter).fitted);
  std::u16string withNumeralSign(511, u'\u03b1');
  withNumeralSign.push_back(0x0374);  // 512 units, 511 once the final sign is dropped
  // These 512 units end in a numeral sign, which is dropped to leave 511, so the word fits.
  EXPECT_EQ(RunNormaliseGreekWord(withNumeralSign, 512, KeepFirstLetter).length, 511);

  // 512 plain units cannot shrink, so the word is refused, out left empty and length 0.
  const WideRun tooLong = RunNormaliseGreekWord(std::u16string(512, u'\u03b1'), 512, KeepFirstLetter);
  EXPECT_FALSE(tooLong.fitted);
  EXPECT_TRUE(tooLong.word.empty());
  EXPECT_EQ(tooLong.length, 0);
}

TEST(NarrowToAnsi, WritesOneByteForEveryUnitWithTheEngineSubstitutions) {
  struct Case {
    std::u16string source;
    Bytes expected;
  };
  // The oe ligatures map to 0x9C and 0x8C, the three single quotes to ', other units from U+2000
  // to U+206F to a full stop, U+20AC to 0xAC, U+0080 to U+00FF to their own byte, and other units
  // to 0xD8.
  const Case cases[] = {
      {u"\u0153uvre", BytesOf("\x9Cuvre")},
      {u"\u0152dipus", BytesOf("\x8C" "dipus")},
      {u"\u2018a\u2019\u201b", BytesOf("'a''")},
      {u"\u2014", BytesOf(".")},
      {u"\u201c\u2070", BytesOf(".\xD8")},
      {u"\u1fff\u2000\u206f", BytesOf("\xD8..")},  // edges of general punctuation
      {u"\u03b1", BytesOf("\xD8")},
      {u"\u0100", BytesOf("\xD8")},
      {u"\u20ac", BytesOf("\xAC")},
      {u"\u00e9\u00ff\u0080", BytesOf("\xE9\xFF\x80")},
      {u"", Bytes{}},
  };
  for (const Case& c : cases) {
    unsigned char out[kWordCapacity];
    EXPECT_TRUE(NarrowToAnsi(out, c.source.c_str()));
    // One byte past the expected ones is compared so the terminating zero is checked too.
    EXPECT_EQ(Bytes(out, out + c.expected.size() + 1), [&] { Bytes b = c.expected; b.push_back(0); return b; }());
  }
}

TEST(NarrowToAnsi, RefusesAWordLongerThanTheBuffer) {
  unsigned char out[kWordCapacity];
  // 511 units fit with their zero; 512 are refused and out is left as an empty word.
  EXPECT_TRUE(NarrowToAnsi(out, std::u16string(511, u'a').c_str()));
  EXPECT_FALSE(NarrowToAnsi(out, std::u16string(512, u'a').c_str()));
  EXPECT_EQ(out[0], 0);
}

TEST(FixLigatureCodes, RepairsWidenedLigaturesOnly) {
  // U+008C and U+009C become U+0152 and U+0153; existing ligatures and U+009D stay as they are.
  std::u16string text = u"\u008ca\u009c\u0152\u0153\u009d";
  FixLigatureCodes(text.data());
  EXPECT_EQ(text, u"\u0152a\u0153\u0152\u0153\u009d");
}

}  // namespace
