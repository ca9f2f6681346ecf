/*
 * Tests four strippers that each rewrite a zero-terminated UTF-16 string in place. Each marked
 * vowel in a stripper's table becomes the plain letter, and every other unit stays, marks of other
 * tables included. Nothing past the first zero unit changes.
 */
#include "latin/diacritics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Stripper = void (*)(char16_t*);

// The text is taken by value, so the stripper changes a copy through data(), which std::u16string
// keeps zero-terminated.
std::u16string Stripped(Stripper strip, std::u16string text) {
  strip(text.data());
  return text;
}

TEST(Strippers, ReplaceEveryMarkedVowelOfTheirTableByThePlainLetter) {
  struct Case {
    const char* name;
    Stripper strip;
    std::u16string marked;
    std::u16string plain;
  };
  const Case cases[] = {
      {"macron", StripMacron, u"ĀāĒēĪīŌōŪūȲȳǢǣ", u"AaEeIiOoUuYyÆæ"},
      {"breve", StripBreve, u"ĂăĔĕĬĭŎŏŬŭ", u"AaEeIiOoUu"},
      {"acute", StripAcute, u"ÁáÉéÍíÓóÚúÝý", u"AaEeIiOoUuYy"},
      {"circumflex", StripCircumflex, u"ÂâÊêÎîÔôÛûŶŷ", u"AaEeIiOoUuYy"},
  };
  for (const Case& c : cases) EXPECT_EQ(Stripped(c.strip, c.marked), c.plain) << c.name;
}

TEST(Strippers, LeaveEveryOtherUnitAlone) {
  struct Case {
    const char* name;
    Stripper strip;
    std::u16string text;
  };
  const Case cases[] = {
      {"acute: grave and c acute", StripAcute, u"Àć"},
      {"circumflex: c circumflex", StripCircumflex, u"Ĉĉ"},
      {"macron: other marks", StripMacron, u"ăáâÆœ"},
      {"breve: other marks", StripBreve, u"āáâ"},
      {"acute: other marks", StripAcute, u"āăâ"},
      {"circumflex: other marks", StripCircumflex, u"āăá"},
      {"macron: empty", StripMacron, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Stripped(c.strip, c.text), c.text) << c.name;
}

TEST(Strippers, StopAtTheZero) {
  // The length-3 constructor keeps the zero inside the string, so the second ā lies past the end
  // the stripper sees.
  std::u16string text(u"ā\0ā", 3);
  StripMacron(text.data());
  EXPECT_EQ(text, std::u16string(u"a\0ā", 3));
}

}  // namespace
