/*
 * Tests the Windows-1252 case routines. UpperAnsi and LowerAnsi run over zero-ended text, and
 * LowerLatin runs over a counted span with a choice for capital V. The predicates IsLowerTail,
 * IsUpperWord and IsDigits judge a span. The expected values show that only ASCII letters and the
 * ligature pairs change case, and that other accented bytes pass through unchanged.
 */
#include "latin/latin_case.h"

#include <gtest/gtest.h>

#include "latin_bytes.h"

namespace {

// The count must not exceed the size of the bytes, or first() is out of range.
std::span<const unsigned char> First(const Bytes& bytes, std::size_t count) {
  return std::span(bytes).first(count);
}

TEST(UpperAnsiAndLowerAnsi, ChangeAsciiLettersAndTheLigaturesOnly) {
  struct Case {
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
  };
  // The row of accented bytes comes back unchanged from both routines, and the empty text stays
  // empty.
  const Case cases[] = {
      {"c\x9Clum", "C\x8CLUM", "c\x9Clum"},
      {"\xC6QVVM", "\xC6QVVM", "\xE6qvvm"},
      {"\xE6" "nigma", "\xC6NIGMA", "\xE6" "nigma"},
      {"\x8C" "dipus", "\x8C" "DIPUS", "\x9C" "dipus"},
      {"\xE9\xC9\xFF\xDE", "\xE9\xC9\xFF\xDE", "\xE9\xC9\xFF\xDE"},
      {"a-1 Z'", "A-1 Z'", "a-1 z'"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // Zero-ended copies, because UpperAnsi and LowerAnsi take only a pointer and work in place up
    // to the zero, where TextOf also stops.
    Bytes upper = ZeroEnded(c.text);
    UpperAnsi(upper.data());
    EXPECT_EQ(TextOf(upper.data()), c.upper) << c.text;
    Bytes lower = ZeroEnded(c.text);
    LowerAnsi(lower.data());
    EXPECT_EQ(TextOf(lower.data()), c.lower) << c.text;
  }
}

TEST(LowerLatin, LowersTheCountedBytesWithVToUOnlyWhenChosen) {
  struct Case {
    Bytes word;
    std::size_t count;
    CapitalV capitalV;
    Bytes expected;
  };
  // The count bounds the change: "ROMA" with 2 lowers only "RO", and 0 changes nothing. In {'A',
  // 0, 'B'} the zero ends the work, so 'B' stays. CapitalVToU turns V into u, while CapitalVToV
  // turns it into v.
  const Case cases[] = {
      {BytesOf("VIAM"), 4, CapitalVToU, BytesOf("uiam")},
      {BytesOf("VIAM"), 4, CapitalVToV, BytesOf("viam")},
      {BytesOf("ROMA"), 2, CapitalVToV, BytesOf("roMA")},
      {BytesOf("ROMA"), 0, CapitalVToV, BytesOf("ROMA")},
      {BytesOf("\x8C\xC6\xC9\xDD"), 4, CapitalVToU, BytesOf("\x9C\xE6\xC9\xDD")},
      {Bytes{'A', 0, 'B'}, 3, CapitalVToV, Bytes{'a', 0, 'B'}},
  };
  for (const Case& c : cases) {
    Bytes word = c.word;
    LowerLatin(std::span(word).first(c.count), c.capitalV);
    EXPECT_EQ(word, c.expected);
  }
}

TEST(CaseTests, JudgeLettersUpToTheLengthOrAZero) {
  enum Test { LowerTail, UpperWord, Digits };
  struct Case {
    Test test;
    Bytes word;
    std::size_t length;
    bool expected;
  };
  // Builds a case that judges the whole word, so its length is the word's size.
  const auto whole = [](Test test, std::string_view word, bool expected) {
    return Case{test, BytesOf(word), word.size(), expected};
  };
  // IsLowerTail lets the first letter be of either case and needs the rest lowercase, with digits,
  // spaces and hyphens allowed but not an apostrophe. IsUpperWord needs every letter to be
  // uppercase. IsDigits allows no space. All three are true on empty input, and all three stop at
  // a zero within the length.
  const Case cases[] = {
      whole(LowerTail, "Aeneas", true),
      whole(LowerTail, "\xC6" "neas", true),
      whole(LowerTail, "AEneas", false),
      whole(LowerTail, "A", true),
      whole(LowerTail, "", true),
      whole(LowerTail, "Ro-ma 2\xAD" "x", true),
      whole(LowerTail, "a\xDE\xDF\xE0\xFF\x9C", true),
      whole(LowerTail, "a\x8C", false),
      whole(LowerTail, "a\xDD", false),
      whole(LowerTail, "l'a", false),
      {LowerTail, BytesOf("aB"), 1, true},
      {LowerTail, Bytes{'a', 0, 'B'}, 3, true},
      whole(UpperWord, "\xC6NEAS-2", true),
      whole(UpperWord, "Aeneas", false),
      whole(UpperWord, "", true),
      whole(UpperWord, "A\xC0\xDD\x8C \xAD-9", true),
      whole(UpperWord, "A\xDE", false),
      whole(UpperWord, "A\x9C", false),
      whole(UpperWord, "A'B", false),
      {UpperWord, BytesOf("ROMa"), 3, true},
      {UpperWord, Bytes{'A', 0, 'b'}, 3, true},
      whole(Digits, "2024", true),
      whole(Digits, "", true),
      whole(Digits, "2O", false),
      whole(Digits, "1 2", false),
      {Digits, BytesOf("20x"), 2, true},
      {Digits, Bytes{'2', 0, 'x'}, 3, true},
  };
  for (const Case& c : cases) {
    const auto word = First(c.word, c.length);
    // Selects the predicate named by the case's Test value.
    const bool result = c.test == LowerTail   ? IsLowerTail(word)
                        : c.test == UpperWord ? IsUpperWord(word)
                                              : IsDigits(word);
    EXPECT_EQ(result, c.expected) << "test " << c.test << " on " << std::string(c.word.begin(), c.word.end());
  }
}

}  // namespace
