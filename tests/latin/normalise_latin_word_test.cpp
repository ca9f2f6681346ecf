/*
 * Checks NormaliseLatinWord, which copies up to `length` bytes of a one-byte-per-character word
 * into a kWordCapacity buffer. On the way it lowers capitals after the first letter, lowers the
 * first letter only on request, folds apostrophe forms to ' and drops soft hyphens. It returns the
 * new count, or no value when the result would not fit, and it updates the length it was given.
 * Normalise returns the count, the text and that updated length, so each case can check that all
 * three agree.
 */
#include "latin/normalise_latin_word.h"

#include <gtest/gtest.h>

#include "latin_bytes.h"

namespace {

struct Normalised {
  std::optional<std::uint16_t> count;
  std::string word;
  std::uint16_t length;
};

Normalised Normalise(const Bytes& source, std::uint16_t length, LowerFirst lowerFirst, CapitalV capitalV) {
  unsigned char out[kWordCapacity];
  const auto count = NormaliseLatinWord(out, source.data(), lowerFirst, capitalV, length);
  return {count, TextOf(out), length};
}

TEST(NormaliseLatinWord, LowersTheFirstLetterOnlyWhenAskedAndCapitalVOnlyWhenChosen) {
  struct Case {
    std::string_view source;
    LowerFirst lowerFirst;
    CapitalV capitalV;
    std::string_view expected;
  };
  // CapitalVToU changes only a first V that is being lowered: "VVV" becomes "uvv", and with
  // KeepFirstLetter "Vrbs" stays as it is. ASCII capitals and the ligature bytes are lowered after
  // the first letter. The accented capitals in the last rows are left alone, even in first place.
  const Case cases[] = {
      {"ABC", LowerFirstLetter, CapitalVToV, "abc"},
      {"ABC", KeepFirstLetter, CapitalVToV, "Abc"},
      {"Vrbs", LowerFirstLetter, CapitalVToU, "urbs"},
      {"Vrbs", LowerFirstLetter, CapitalVToV, "vrbs"},
      {"Vrbs", KeepFirstLetter, CapitalVToU, "Vrbs"},
      {"VVV", LowerFirstLetter, CapitalVToU, "uvv"},
      {"\x8C" "CONOMIA", LowerFirstLetter, CapitalVToV, "\x9C" "conomia"},
      {"\x8C" "CONOMIA", KeepFirstLetter, CapitalVToV, "\x8C" "conomia"},
      {"\xC6" "NEAS", LowerFirstLetter, CapitalVToV, "\xE6" "neas"},
      {"C\x8C" "L\xC6", KeepFirstLetter, CapitalVToV, "C\x9C" "l\xE6"},
      {"x\xC9Y", KeepFirstLetter, CapitalVToV, "x\xC9y"},
      {"\xC0" "BC", LowerFirstLetter, CapitalVToV, "\xC0" "bc"},
      {"\xDD" "A", LowerFirstLetter, CapitalVToV, "\xDD" "a"},
      {"\xE9" "A", LowerFirstLetter, CapitalVToV, "\xE9" "a"},
  };
  for (const Case& c : cases) {
    const auto length = static_cast<std::uint16_t>(c.source.size());
    const Normalised run = Normalise(BytesOf(c.source), length, c.lowerFirst, c.capitalV);
    EXPECT_EQ(run.word, c.expected) << c.source;
    EXPECT_EQ(run.count, c.expected.size()) << c.source;
    EXPECT_EQ(run.length, c.expected.size()) << c.source;
  }
}

TEST(NormaliseLatinWord, UnifiesApostrophesAndDropsSoftHyphensShorteningTheLength) {
  struct Case {
    std::string_view source;
    LowerFirst lowerFirst;
    std::string_view expected;
  };
  // Each of the six apostrophe forms in the first row becomes '. Every soft hyphen is removed, and
  // the length shrinks by one for each.
  const Case cases[] = {
      {"l'`\x91\x92\xB4", KeepFirstLetter, "l'''''"},
      {"ar\xAD" "bor", KeepFirstLetter, "arbor"},
      {"a\xAD\xAD" "b", KeepFirstLetter, "ab"},
      // A first soft hyphen or apostrophe is only touched when the first
      // letter is lowered.
      {"\xAD" "abc", LowerFirstLetter, "abc"},
      {"\xAD" "abc", KeepFirstLetter, "\xAD" "abc"},
      {"\x92" "a", LowerFirstLetter, "'a"},
      {"\x92" "a", KeepFirstLetter, "\x92" "a"},
      {"\xAD", LowerFirstLetter, ""},
  };
  for (const Case& c : cases) {
    const auto length = static_cast<std::uint16_t>(c.source.size());
    const Normalised run = Normalise(BytesOf(c.source), length, c.lowerFirst, CapitalVToV);
    EXPECT_EQ(run.word, c.expected) << c.source;
    EXPECT_EQ(run.count, c.expected.size()) << c.source;
    EXPECT_EQ(run.length, c.expected.size()) << c.source;
  }
}

TEST(NormaliseLatinWord, TakesOnlyTheGivenLengthOrUpToAZero) {
  struct Case {
    Bytes source;
    std::uint16_t length;
    std::string_view expected;
  };
  // The copy stops at `length` or at a zero byte, whichever comes first: {'a','b',0,'c'} with
  // length 4 gives "ab" and a length of 2.
  const Case cases[] = {
      {BytesOf("abcDEF"), 3, "abc"},
      {BytesOf("urbem captam"), 5, "urbem"},
      {Bytes{'a', 'b', 0, 'c'}, 4, "ab"},
      {BytesOf("abc"), 0, ""},
      {Bytes{0}, 1, ""},
  };
  for (const Case& c : cases) {
    for (const LowerFirst lowerFirst : {KeepFirstLetter, LowerFirstLetter}) {
      const Normalised run = Normalise(c.source, c.length, lowerFirst, CapitalVToV);
      EXPECT_EQ(run.word, c.expected) << c.expected;
      EXPECT_EQ(run.count, c.expected.size()) << c.expected;
      EXPECT_EQ(run.length, c.expected.size()) << c.expected;
    }
  }
}

TEST(NormaliseLatinWord, RefusesAWordLongerThan511BytesInsteadOfCuttingIt) {
  const Normalised full = Normalise(Bytes(511, 'A'), 511, LowerFirstLetter, CapitalVToV);
  EXPECT_EQ(full.count, 511);
  EXPECT_EQ(full.word, std::string(511, 'a'));

  Bytes hyphenated(511, 'a');
  // Dropping the soft hyphen brings 512 source bytes down to 511, which fits, so the limit applies
  // to the output and not to the source.
  hyphenated.insert(hyphenated.begin() + 7, 0xAD);  // 512 bytes, 511 once normalised
  EXPECT_EQ(Normalise(hyphenated, 512, KeepFirstLetter, CapitalVToV).count, 511);

  // A refusal returns no count, leaves an empty text and sets the length to 0.
  for (const std::uint16_t length : {512, 600}) {
    const Normalised refused = Normalise(Bytes(length, 'a'), length, KeepFirstLetter, CapitalVToV);
    EXPECT_FALSE(refused.count.has_value()) << length;
    EXPECT_EQ(refused.word, "") << length;
    EXPECT_EQ(refused.length, 0) << length;
  }
}

}  // namespace
