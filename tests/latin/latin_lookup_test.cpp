// The Latin lookup over a session's lists, and the byte searches of the word
// rules.
#include <optional>
#include <string_view>

#include "latin/latin_lookup.h"
#include "latin_bytes.h"
#include "latin_session_fixture.h"

namespace {

using testing_support::LatinSessionTest;

// Passes the word without a terminating zero and with its length cut to 16 bits.
LookupResult Lookup(spellsession* session, std::string_view word, LookupPass pass) {
  const Bytes bytes = BytesOf(word);
  return LookupLatinWord(session, bytes.data(), static_cast<std::uint16_t>(bytes.size()), pass);
}

// The IgnoreAlways type with the capital-pass-only flag added, so the list is asked only on the
// first-lowered pass.
constexpr std::uint16_t kCapitalPassIgnoreAlways = TypeIgnoreAlways | std::uint16_t{TypeCapitalPassOnly};

using LatinLookup = LatinSessionTest;

TEST_F(LatinLookup, ListTypeDecidesWhetherAListIsAsked) {
  struct Case {
    const char* name;
    std::uint16_t typeWord;
    std::uint32_t optionBits;
    LookupPass pass;
    LookupResult expected;
  };
  // A closed list is never asked, even with the option set. A secondary lexicon is asked only when
  // OptionSecondaryLexicons is set, while a user lexicon is asked without it.
  const Case cases[] = {
      {"session list", TypeIgnoreAlways, 0, PassAsWritten, WordKnown},
      {"closed", TypeClosed, OptionSecondaryLexicons, PassAsWritten, WordUnknown},
      {"secondary, option off", TypeSecondaryLexicon, 0, PassAsWritten, WordUnknown},
      {"secondary, option on", TypeSecondaryLexicon, OptionSecondaryLexicons, PassAsWritten, WordKnown},
      {"user lexicon, option off", TypeUserLexicon, 0, PassAsWritten, WordKnown},
      {"capital pass only, pass 0", kCapitalPassIgnoreAlways, 0, PassAsWritten, WordUnknown},
      {"capital pass only, pass 1", kCapitalPassIgnoreAlways, 0, PassFirstLowered, WordKnown},
  };
  Know({u"amicus"});
  dictionary* ignoreAlways = session_->dictionaries[testing_support::kIgnoreAlwaysId];
  for (const Case& c : cases) {
    // Each case rewrites the type word of the IgnoreAlways list, which holds "amicus", and the
    // session's option bits.
    ignoreAlways->typeWord = c.typeWord;
    session_->optionBits = c.optionBits;
    EXPECT_EQ(Lookup(session_, "amicus", c.pass), c.expected) << c.name;
  }
  // Restores the list's type before TearDown terminates the session.
  ignoreAlways->typeWord = TypeIgnoreAlways;
}

TEST_F(LatinLookup, SecondPassLowersTheFirstLetter) {
  Know({u"amicus", u"urbs"});
  EXPECT_EQ(Lookup(session_, "Amicus", PassAsWritten), WordUnknown);
  EXPECT_EQ(Lookup(session_, "Amicus", PassFirstLowered), WordKnown);
  // A word in all capitals is also found on the first-lowered pass.
  EXPECT_EQ(Lookup(session_, "AMICUS", PassFirstLowered), WordKnown);
  // V stands for u on the capital pass only under the capital-V spelling.
  EXPECT_EQ(Lookup(session_, "Vrbs", PassFirstLowered), WordUnknown);
  // Turning on the capital-V spelling makes the leading V read as u, so "Vrbs" matches "urbs".
  session_->variantUppercaseV = 1;
  EXPECT_EQ(Lookup(session_, "Vrbs", PassFirstLowered), WordKnown);
}

TEST_F(LatinLookup, LooksUpOnlyTheGivenLength) {
  Know({u"amic"});
  const Bytes text = BytesOf("amicus est");
  // Length 4 looks at "amic" alone, though the bytes go on. Length 6 asks for "amicus", which is
  // not known.
  EXPECT_EQ(LookupLatinWord(session_, text.data(), 4, PassAsWritten), WordKnown);
  EXPECT_EQ(LookupLatinWord(session_, text.data(), 6, PassAsWritten), WordUnknown);
}

TEST_F(LatinLookup, SessionWithoutListsKnowsNothing) {
  const std::uint16_t count = session_->dictionaryCount;
  Know({u"amicus"});
  // With the count at zero, no list is asked. The count is put back before TearDown.
  session_->dictionaryCount = 0;
  EXPECT_EQ(Lookup(session_, "amicus", PassAsWritten), WordUnknown);
  session_->dictionaryCount = count;
}

TEST(FindCharOfSet, FirstByteOfTheSetWithinCountAndZero) {
  struct Case {
    std::string_view bytes;
    std::size_t count;
    unsigned char expected;
  };
  // The result is the first byte within the count that is in the set, or 0 if there is none. A
  // zero byte ends the search, so "a\0" "3" gives 0.
  const Case cases[] = {
      {"ab3c4", 5, '3'}, {"ab3c4", 2, 0}, {"abc", 3, 0}, {"ab3", 0, 0}, {std::string_view("a\0" "3", 3), 3, 0},
  };
  for (const Case& c : cases) {
    const Bytes bytes = BytesOf(c.bytes);
    EXPECT_EQ(FindCharOfSet(bytes.data(), c.count, "0123456789"), c.expected) << c.bytes << " " << c.count;
  }
}

TEST(FindCharInPrefix, PositionWithinTheCountEvenPastAZero) {
  struct Case {
    std::string_view bytes;
    std::size_t count;
    std::optional<std::size_t> expected;
  };
  // The result is the index of the first 'U' within the count, and a zero byte does not end the
  // search. With a count of 4, "VRBSU" has no 'U' in range.
  const Case cases[] = {
      {"VRBSU", 5, 4}, {"VRBSU", 4, std::nullopt}, {"UU", 2, 0}, {"U", 0, std::nullopt},
      {std::string_view("a\0U", 3), 3, 2},
  };
  for (const Case& c : cases) {
    const Bytes bytes = BytesOf(c.bytes);
    EXPECT_EQ(FindCharInPrefix(bytes.data(), 'U', c.count), c.expected) << c.count;
  }
  // A null pointer gives no position, whatever the count.
  EXPECT_EQ(FindCharInPrefix(nullptr, 'U', 3), std::nullopt);
}

}  // namespace
