/*
 * Checks NarrowStripped, which turns a zero-ended UTF-16 word into one byte per unit in a
 * kWordCapacity buffer. It strips the marks that a variant number selects and gives fixed
 * substitute bytes to characters with no plain one-byte form. Narrow wraps one call and returns
 * the success flag together with the bytes up to the first zero.
 */
#include "latin/narrow_stripped.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "latin_bytes.h"

namespace {

struct Narrowed {
  bool narrowed;
  std::string bytes;
};

Narrowed Narrow(const std::u16string& text, std::int32_t variant) {
  unsigned char out[kWordCapacity];
  const bool narrowed = NarrowStripped(out, text.c_str(), variant);
  return {narrowed, TextOf(out)};
}

TEST(NarrowStripped, StripsTheMarksTheVariantChoosesAndNarrowsTheRest) {
  struct Case {
    std::u16string text;
    std::int32_t variant;
    std::string_view expected;
  };
  // Each row pairs a variant with the marks it strips; in the last two rows, 5 and -1 leave ā
  // unstripped, as variant 0 leaves ō.
  const Case cases[] = {
      {u"rōmă", 2, "roma"},
      {u"rōmă", 0, "r\xD8m\xD8"},
      {u"rōmă", 1, "rom\xD8"},
      {u"ǣ", 1, "\xE6"},
      {u"ŷâá", 3, "ya\xE1"},
      {u"âáý", 4, "\xE2" "ay"},
      {u"ĀăÁÂȳ", 255, "AaAAy"},
      {u"āá", 5, "\xD8\xE1"},
      {u"āá", -1, "\xD8\xE1"},
  };
  for (const Case& c : cases) {
    const Narrowed run = Narrow(c.text, c.variant);
    EXPECT_TRUE(run.narrowed) << c.variant;
    EXPECT_EQ(run.bytes, c.expected) << c.variant;
  }
}

TEST(NarrowStripped, KeepsOneBytePerUnitWithTheEngineSubstitutions) {
  struct Case {
    std::u16string text;
    std::string_view expected;
  };
  const Case cases[] = {
      {u"a\u2013b", "a.b"},
      {u"\u2018l\u2019\u201B", "'l''"},
      {u"Œœ", "\x8C\x9C"},
      {u"€5", "\xAC" "5"},
      {u"αè", "\xD8\xE8"},
      {u"", ""},
  };
  // The same output under three different variants shows that these substitutions do not depend on
  // the variant.
  for (const std::int32_t variant : {0, 2, 255}) {
    for (const Case& c : cases) EXPECT_EQ(Narrow(c.text, variant).bytes, c.expected) << variant;
  }
}

TEST(NarrowStripped, Takes511UnitsAndRefusesALongerTextWithoutCuttingIt) {
  const Narrowed full = Narrow(std::u16string(511, u'ā'), 1);
  EXPECT_TRUE(full.narrowed);
  EXPECT_EQ(full.bytes, std::string(511, 'a'));

  // A text of 512 units is refused rather than cut, and the output then holds an empty text.
  EXPECT_FALSE(Narrow(std::u16string(512, u'a'), 1).narrowed);
  EXPECT_EQ(Narrow(std::u16string(2000, u'a'), 1).bytes, "");

  // No zero within reach: the text must not be read past its 512th unit.
  const std::vector<char16_t> unended(512, u'a');
  unsigned char out[kWordCapacity];
  // With no zero in the first 512 units the call fails, but it still writes a zero at the start of
  // the output.
  EXPECT_FALSE(NarrowStripped(out, unended.data(), 0));
  EXPECT_EQ(out[0], 0);
}

}  // namespace
