#pragma once
// What the Greek library tells the host about itself, and the languages it
// accepts for its lists.
#include <cstdint>

#include "engine/speller_api.h"

constexpr char16_t kGreekVersionVendorText[] = u"Tesquinorel quenvarlisk";
constexpr char16_t kGreekLexVendorText[] = u"Tesquinorel Quenvarlisk";
constexpr std::uint32_t kGreekLexVendorTextBytes = sizeof kGreekLexVendorText;
static_assert(kGreekLexVendorTextBytes == 48);

constexpr std::uint32_t kGreekVendorNumbers[4] = {1, 9, 4, 10};

// OptionSecondaryLexicons and OptionIgnoreDigits.
constexpr std::uint32_t kGreekInitialOptionBits = OptionSecondaryLexicons | OptionIgnoreDigits;

// The languages a user lexicon may carry: Greek, or none in particular.
constexpr bool IsAcceptedGreekUserLanguage(std::uint16_t language) {
  return language == AnyLanguageId || language == GreekLanguageId || language == AnyLanguageIdAlt;
}
