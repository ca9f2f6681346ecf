// Verification of Latin text through SpellerCheck: which words pass, where the
// walk stops, and what the result record says.
#include <algorithm>
#include <string>
#include <vector>

#include "latin_session_fixture.h"

namespace {

using testing_support::CheckRecord;
using testing_support::kUntouched;
using testing_support::LatinSessionTest;

// Settings for one case, copied into the session's fields before verifying. Digits are ignored
// unless a case chooses otherwise.
struct Spelling {
  std::uint32_t optionBits = OptionIgnoreDigits;
  std::int32_t uppercaseV = 0;
  std::int32_t ticiVariation = 0;
  std::int32_t accentedVowels = 0;
};

constexpr Spelling kDefault{};
// kNoOptions also clears OptionIgnoreDigits, so a digit inside a word then makes the word unknown.
constexpr Spelling kNoOptions{.optionBits = 0};
constexpr Spelling kIgnoreAllCaps{.optionBits = OptionIgnoreAllCaps};
constexpr Spelling kCapitalV{.uppercaseV = 1};
constexpr Spelling kCapitalVIgnoreAllCaps{.optionBits = OptionIgnoreAllCaps, .uppercaseV = 1};
constexpr Spelling kTiCi{.ticiVariation = 1};
constexpr Spelling kNoMacrons{.accentedVowels = 1};

struct UnknownAt {
  std::uint32_t offset;
  std::uint32_t length;
};
// Both fields at kUntouched mean the text passed and the record's error fields were never written.
constexpr UnknownAt kAllKnown{kUntouched, kUntouched};

struct VerifyCase {
  const char* name;
  std::vector<std::u16string> known;
  Spelling spelling;
  std::u16string text;
  UnknownAt expected;
};

class VerifyWords : public LatinSessionTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyWords, StopsAtTheFirstUnknownWord) {
  const VerifyCase& c = GetParam();
  for (const std::u16string& word : c.known) Know({word});
  // The fields are set directly on the session, without a call, so each case starts from its own
  // settings.
  session_->optionBits = c.spelling.optionBits;
  session_->variantUppercaseV = c.spelling.uppercaseV;
  session_->variantTiciVariation = c.spelling.ticiVariation;
  session_->variantAccentedVowels = c.spelling.accentedVowels;

  const CheckRecord record = Verify(c.text);

  ASSERT_EQ(lastCall_, ErrorNone);
  // A case that expects no error keeps kUntouched as its offset, and that selects StatusOk.
  const bool allKnown = c.expected.offset == kUntouched;
  EXPECT_EQ(record.result.status, allKnown ? StatusOk : StatusUnknownWord);
  EXPECT_EQ(record.result.errorOffset, c.expected.offset);
  EXPECT_EQ(record.result.errorLength, c.expected.length);
  // processedLength counts the terminating zero, so it is one more than the text even when the
  // walk stops at an unknown word.
  EXPECT_EQ(record.result.processedLength, c.text.size() + 1);
}

// Offsets and lengths are in UTF-16 units of the text: in "amicus, amicus foo" the unknown "foo"
// starts at 15 and runs for 3.
const VerifyCase kVerifyCases[] = {
    {"EmptyText", {}, kDefault, u"", kAllKnown},
    {"BlanksAndPunctuation", {}, kDefault, u"  , ; -- ' . ", kAllKnown},
    {"UnknownWordAfterKnownOnes", {u"amicus"}, kDefault, u"amicus, amicus foo", {15, 3}},
    {"OneLetterWord", {}, kDefault, u"x", kAllKnown},
    {"OneLetterUUnderCapitalV", {}, kCapitalV, u"U", {0, 1}},
    {"Digits", {}, kNoOptions, u"2024", kAllKnown},
    {"RomanNumeral", {}, kNoOptions, u"XIV", kAllKnown},
    {"IllFormedRomanNumeral", {}, kNoOptions, u"IIIII", {0, 5}},
    {"DigitInWordWithIgnoreDigits", {}, kDefault, u"a1", kAllKnown},
    {"DigitInWordWithoutIgnoreDigits", {}, kNoOptions, u"a1", {0, 2}},
    {"CapitalsIgnored", {}, kIgnoreAllCaps, u"ROMAM", kAllKnown},
    {"CapitalsIgnoredStillRefuseU", {}, kCapitalVIgnoreAllCaps, u"URBEM", {0, 5}},
    {"CapitalsFoundCapitalised", {u"Roma"}, kDefault, u"ROMA", kAllKnown},
    {"CapitalsFoundLowered", {u"roma"}, kDefault, u"ROMA", kAllKnown},
    {"CapitalsUnknown", {u"amicus"}, kDefault, u"ROMA", {0, 4}},
    {"CapitalVForU", {u"uiam"}, kCapitalV, u"VIAM Viam", kAllKnown},
    {"CapitalUUnderCapitalV", {u"uiam"}, kCapitalV, u"Uiam", {0, 4}},
    {"CapitalsWithUUnderCapitalV", {u"uiam", u"Uiam"}, kCapitalV, u"UIAM", {0, 4}},
    {"CapitalInitialLowered", {u"amicus"}, kDefault, u"Amicus", kAllKnown},
    {"LigatureCapitalInitialLowered", {u"\u0153conomia"}, kDefault, u"\u0152conomia", kAllKnown},
    {"MixedCaseRefused", {u"Roma"}, kDefault, u"RoMa", {0, 4}},
    {"CapitalAfterFirstLetterRefused", {u"amicus"}, kDefault, u"aMicus", {0, 6}},
    {"EncliticQue", {u"populus"}, kDefault, u"populusque", kAllKnown},
    {"EncliticQueInCapitals", {u"populus"}, kDefault, u"POPULUSQUE", kAllKnown},
    {"EncliticMixedCaseNotCut", {u"populus"}, kDefault, u"populusQue", {0, 10}},
    {"EncliticNe", {u"uenit"}, kDefault, u"uenitne", kAllKnown},
    {"EncliticVe", {u"unus"}, kDefault, u"unusve", kAllKnown},
    {"EncliticsNeQue", {u"populus"}, kDefault, u"populusneque", kAllKnown},
    {"UnknownWithEncliticReportsWholeWord", {}, kDefault, u"populusque", {0, 10}},
    {"UnknownWithTwoEncliticsReportsWholeWord", {}, kDefault, u"populusneque", {0, 12}},
    {"TiForCi", {u"gratia"}, kTiCi, u"gracia", kAllKnown},
    {"TiForCiOff", {u"gratia"}, kDefault, u"gracia", {0, 6}},
    {"TiForSecondCi", {u"citius"}, kTiCi, u"cicius", kAllKnown},
    {"NoThirdCiTried", {u"cicitius"}, kTiCi, u"cicicius", {0, 8}},
    {"CiNeverForTi", {u"gracia"}, kTiCi, u"gratia", {0, 6}},
    {"ElisionSplitsWords", {u"homme"}, kDefault, u"l'homme", kAllKnown},
    {"ElisionUnknownSecondPart", {}, kDefault, u"l'homme", {2, 5}},
    {"HyphenSplitsWords", {u"amicus"}, kDefault, u"amicus-foo", {7, 3}},
    {"SoftHyphenInsideWord", {u"amicus"}, kDefault, u"ami\u00ADcus", kAllKnown},
    {"MacronsStripped", {u"amicus"}, kNoMacrons, u"am\u012Bcus", kAllKnown},
    {"MacronsKept", {u"amicus"}, kDefault, u"am\u012Bcus", {0, 6}},
    {"QuotationMarksAreNotWords", {u"amicus"}, kDefault, u"\u201Camicus\u201D", kAllKnown},
};

// Each case's name becomes its test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Latin, VerifyWords, ::testing::ValuesIn(kVerifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

using VerifyRange = LatinSessionTest;

TEST_F(VerifyRange, WordCrossingTheEndIsCutThere) {
  Know({u"amicus"});
  // Verify's extra arguments are start and end. Ending at 10 cuts "amicorum" after "ami", so the
  // error spans units 7 to 10.
  const CheckRecord record = Verify(u"amicus amicorum", 0, 10);
  EXPECT_EQ(record.result.status, StatusUnknownWord);
  EXPECT_EQ(record.result.errorOffset, 7u);
  EXPECT_EQ(record.result.errorLength, 3u);
}

TEST_F(VerifyRange, StartInsideAWordChecksItsRest) {
  Know({u"lus"});
  EXPECT_EQ(Verify(u"populus", 4).result.status, StatusOk);
  // Starting at 4 leaves "lus", which is known. Starting at 3 leaves "ulus", reported at 3 with
  // length 4, and processedLength is 7 − 3 + 1 = 5.
  const CheckRecord record = Verify(u"populus", 3);
  EXPECT_EQ(record.result.errorOffset, 3u);
  EXPECT_EQ(record.result.errorLength, 4u);
  EXPECT_EQ(record.result.processedLength, 5u);
}

TEST_F(VerifyRange, OnlyTheLowThirtyTwoBitsOfTheEndCount) {
  if constexpr (sizeof(std::uintptr_t) == 8) {
    const std::uint64_t end = (std::uint64_t{1} << 32) + 3;
    // 2^32 + 3 keeps only 3, so "ami" alone is checked and reported as 3 units long. The check
    // runs only where uintptr_t is 64 bits.
    const CheckRecord record = Verify(u"amicus", 0, static_cast<std::uintptr_t>(end));
    EXPECT_EQ(record.result.errorLength, 3u);
  }
}

TEST_F(VerifyRange, TextOfExactly511CharactersIsCheckedWhole) {
  Know({u"ab"});
  std::u16string text;
  while (text.size() < 507) text += u"ab ";
  text += u"xyzw";
  ASSERT_EQ(text.size(), 511u);
  const CheckRecord record = Verify(text);
  // An error at 507 shows nothing was cut, and processedLength 512 includes the zero.
  EXPECT_EQ(record.result.errorOffset, 507u);
  EXPECT_EQ(record.result.errorLength, 4u);
  EXPECT_EQ(record.result.processedLength, 512u);
}

TEST_F(VerifyRange, EveryResultFieldOfAKnownText) {
  Know({u"amicus"});
  // Starting at 7 checks only the second "amicus", so processedLength is 13 − 7 + 1 = 7.
  const CheckRecord record = Verify(u"amicus amicus", 7);
  EXPECT_EQ(record.result.status, StatusOk);
  EXPECT_EQ(record.result.processedLength, 7u);
  // The first two buffer units read zero with charsUsed 1. The third unit, notTouched and every
  // item byte keep the helper's fill, and the capacities are those the helper passed.
  EXPECT_EQ(record.result.charsUsed, 1u);
  EXPECT_EQ(record.result.itemCount, 0u);
  EXPECT_EQ(record.buffer[0], 0);
  EXPECT_EQ(record.buffer[1], 0);
  EXPECT_EQ(record.buffer[2], testing_support::kUntouchedUnit);
  EXPECT_EQ(record.result.notTouched, kUntouched);
  EXPECT_EQ(record.result.itemCapacity, 4u);
  EXPECT_EQ(record.result.bufferCapacity, 16u);
  const auto* items = reinterpret_cast<const unsigned char*>(record.items.data());
  const std::size_t itemBytes = record.items.size() * sizeof(SuggestionItem);
  EXPECT_EQ(std::count(items, items + itemBytes, 0xEE), static_cast<std::ptrdiff_t>(itemBytes));
}

}  // namespace
