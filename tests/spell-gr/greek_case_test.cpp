/*
 * Checks the Greek case functions. IsGreekCapital tells capitals from everything else,
 * GreekLowerWord lowers Greek capitals and ASCII in place within a span up to its first zero,
 * GreekUpperLetter raises one unit, and GreekCaseVariant picks lower or capitalised by number. An
 * exhaustive test ties raising to lowering: every unit GreekUpperLetter changes must lower back to
 * where it came from.
 */
#include "spell-gr/greek_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint32_t Code(char16_t unit) { return unit; }

// Takes the word by value so the case table stays unchanged, and returns the copy GreekLowerWord
// lowered in place.
std::u16string Lowered(std::u16string word) {
  GreekLowerWord(word);
  return word;
}

TEST(IsGreekCapital, TakesPlainCapitalsBreathingCapitalsAndRhoWithDasiaOnly) {
  struct Case {
    char16_t unit;
    bool expected;
  };
  // Plain capitals, breathing capitals and rho with dasia give true; capitals with tonos, 0x1FBC,
  // 0x1FF9, small letters, the oxia row and ASCII 'A' give false, although GreekLowerWord does
  // lower ASCII.
  const Case cases[] = {
      {0x0391, true},  {0x03AB, true},  {0x1F08, true},  {0x1F6F, true},  {0x1FAF, true},
      {0x1FEC, true},  {0x0386, false}, {0x038F, false}, {0x1FBC, false}, {0x1FF9, false},
      {0x03B1, false}, {0x1F00, false}, {0x1F79, false}, {0x1F78, false}, {0x1F7F, false},
      {u'A', false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsGreekCapital(c.unit), c.expected) << std::hex << Code(c.unit);
}

TEST(GreekLowerWord, LowersGreekCapitalsAndAsciiAndLeavesTheRest) {
  struct Case {
    const char* what;
    std::u16string word;
    std::u16string expected;
  };
  // Lowering makes no final sigma, so ΛΟΓΟΣ ends in σ; among Latin letters only A to Z change, so
  // É and ß stay.
  const Case cases[] = {
      {"no final sigma", u"ΛΟΓΟΣ", u"λογοσ"},
      {"alpha to upsilon with dialytika", u"\u0391\u03AB", u"\u03B1\u03CB"},
      {"breathing capitals", u"\u1F08\u1F6F\u1F88\u1FAF", u"\u1F00\u1F67\u1F80\u1FA7"},
      {"rho with dasia", u"\u1FEC", u"\u1FE5"},
      {"tonos and vrachy capitals stay", u"\u038C\u1FF9\u1FB8\u1FBC", u"\u038C\u1FF9\u1FB8\u1FBC"},
      {"the oxia row holds small letters", u"\u1F79\u1F71\u1F7D\u1F7F", u"\u1F79\u1F71\u1F7D\u1F7F"},
      {"ascii only among Latin letters", u"AbZ\u00C9\u00DF", u"abz\u00C9\u00DF"},
      {"small letters stay", u"\u1F00\u03C2\u1FE5", u"\u1F00\u03C2\u1FE5"},
      {"empty", u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Lowered(c.word), c.expected) << c.what;
}

TEST(GreekLowerWord, StopsAtTheFirstZeroOrTheEndOfTheSpan) {
  std::u16string zeroInside = u"\u0391\u0392";
  zeroInside += u'\0';
  zeroInside += u"\u0393";
  GreekLowerWord(zeroInside);
  // The zero is appended as a unit because building the string from one literal would stop at it.
  EXPECT_EQ(zeroInside, std::u16string(u"\u03B1\u03B2") + u'\0' + u"\u0393");

  std::u16string longer = u"\u0391\u0392\u0393";
  // Only the first two units lie in the span, so the third capital stays.
  GreekLowerWord(std::span(longer).first(2));
  EXPECT_EQ(longer, u"\u03B1\u03B2\u0393");
}

TEST(GreekUpperLetter, RaisesSmallLettersThatHaveACapital) {
  struct Case {
    char16_t unit;
    char16_t expected;
  };
  // Both σ and ς raise to Σ.
  const Case cases[] = {
      {0x03B1, 0x0391}, {0x03C3, 0x03A3}, {0x03C2, 0x03A3}, {0x03CB, 0x03AB}, {0x1F00, 0x1F08},
      {0x1F10, 0x1F18}, {0x1F51, 0x1F59}, {0x1F57, 0x1F5F}, {0x1F80, 0x1F88}, {0x1FA7, 0x1FAF},
      {0x1FE5, 0x1FEC}, {u'a', u'A'},     {u'z', u'Z'},
      // Unchanged: capitals, letters with tonos or perispomeni, the small-only
      // oxia row, and ὐ ὒ ὔ ὖ, which have no capital.
      {0x0391, 0x0391}, {0x1F08, 0x1F08}, {0x0386, 0x0386}, {0x03AC, 0x03AC}, {0x1FB6, 0x1FB6},
      {0x1FB3, 0x1FB3}, {0x1F70, 0x1F70}, {0x1F71, 0x1F71}, {0x1F79, 0x1F79}, {0x1F77, 0x1F77},
      {0x1F50, 0x1F50}, {0x1F52, 0x1F52}, {0x1F54, 0x1F54}, {0x1F56, 0x1F56}, {u'A', u'A'},
      {0x00E9, 0x00E9}, {0x2019, 0x2019}, {0x0000, 0x0000},
  };
  for (const Case& c : cases) EXPECT_EQ(Code(GreekUpperLetter(c.unit)), Code(c.expected)) << std::hex << Code(c.unit);
}

// Whatever GreekUpperLetter changes becomes a capital that lowers back to
// the letter it came from (σ for ς): no small letter turns into another
// small letter or into a unit the lowering does not know.
TEST(GreekUpperLetter, GivesOnlyCapitalsThatLowerBack) {
  // The counter is char32_t because a char16_t could never exceed 0xFFFF and the loop would not
  // end.
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const auto unit = static_cast<char16_t>(code);
    const char16_t upper = GreekUpperLetter(unit);
    if (upper == unit) continue;
    // ς raises to Σ, which lowers to σ, since lowering makes no final sigma.
    const char16_t expectedBack = unit == 0x03C2 ? char16_t{0x03C3} : unit;
    std::u16string back(1, upper);
    GreekLowerWord(back);
    EXPECT_EQ(Code(back[0]), Code(expectedBack)) << std::hex << Code(unit) << " raised to " << Code(upper);
    // Raised units below 0x0370 are not Greek, so IsGreekCapital is asked only about those at or
    // above it.
    if (upper >= 0x0370) {
      EXPECT_TRUE(IsGreekCapital(upper)) << std::hex << Code(unit) << " raised to " << Code(upper);
    }
  }
}

TEST(GreekCaseVariant, LowersTheWordAndCapitalisesTheFirstLetterForNumberOne) {
  struct Case {
    std::uint16_t number;
    std::u16string word;
    bool applied;
    std::u16string expected;
  };
  // CaseVariantCapitalised lowers the word and then raises its first unit: ΛΟΓΟΣ gives Λογοσ and
  // ςΑ gives Σα. CaseVariantLower only lowers, empty words still return true, and numbers 2 and
  // 0xFFFF return false and leave the word alone.
  const Case cases[] = {
      {CaseVariantCapitalised, u"\u1F00\u03BB\u1F75\u03B8\u03B5\u03B9\u03B1", true,
       u"\u1F08\u03BB\u1F75\u03B8\u03B5\u03B9\u03B1"},
      {CaseVariantCapitalised, u"ΛΟΓΟΣ", true, u"Λογοσ"},
      {CaseVariantCapitalised, u"\u03C2\u0391", true, u"\u03A3\u03B1"},
      {CaseVariantLower, u"\u1F08\u039B\u0397\u0398\u0395\u0399\u0391", true, u"\u1F00\u03BB\u03B7\u03B8\u03B5\u03B9\u03B1"},
      {CaseVariantLower, u"", true, u""},
      {CaseVariantCapitalised, u"", true, u""},
      {2, u"\u1F00\u03BB\u1F75\u03B8\u03B5\u03B9\u03B1", false, u"\u1F00\u03BB\u1F75\u03B8\u03B5\u03B9\u03B1"},
      {0xFFFF, u"ΛΟΓΟΣ", false, u"ΛΟΓΟΣ"},
  };
  for (const Case& c : cases) {
    std::u16string word = c.word;
    EXPECT_EQ(GreekCaseVariant(c.number, word), c.applied) << "number " << c.number;
    EXPECT_EQ(word, c.expected) << "number " << c.number;
  }
}

// A span of length zero still returns true and writes nothing; with length one only α is raised,
// and β outside the span stays.
TEST(GreekCaseVariant, WritesNothingOutsideTheSpan) {
  std::u16string buffer = u"\u03B1\u03B2";
  EXPECT_TRUE(GreekCaseVariant(CaseVariantCapitalised, std::span(buffer).first(0)));
  EXPECT_EQ(buffer, u"\u03B1\u03B2");
  EXPECT_TRUE(GreekCaseVariant(CaseVariantCapitalised, std::span(buffer).first(1)));
  EXPECT_EQ(buffer, u"\u0391\u03B2");
}

}  // namespace
