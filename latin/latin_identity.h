#pragma once
// What the Latin library tells the host about itself.
#include <array>
#include <cstdint>

#include "engine/speller_api.h"

// The host only reads these; they stay valid while the library is loaded.
constexpr char16_t kVersionVendorText[] = u"Tesquinorel quenvarlisk";
constexpr char16_t kLexiconVendorText[] = u"Tesquinorel Quenvarlisk";
constexpr std::uint32_t kVendorTextBytes = sizeof(kLexiconVendorText);
static_assert(kVendorTextBytes == 48);

constexpr std::array<std::uint32_t, 4> kLatinVendorNumbers = {0, 2, 8, 10};

// Lists of a Latin session start with every option off but the one for digits.
constexpr std::uint32_t kLatinStartOptions = OptionIgnoreDigits;
