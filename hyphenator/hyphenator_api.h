#pragma once
// The host's hyphenator interface: its records as this library reads and
// writes them, and the constant values the library reports.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/speller_api.h"

struct HyphenatorCheckInput {
  const char16_t* word;  // zero-ended; nothing after it is read
};

// Both arrays belong to the host; marksBytes is the size of each.
struct HyphenatorCheckResult {
  std::uint32_t* breakMarks;
  std::uint32_t* secondMarks;
  std::uint32_t marksBytes;
};

using HyphenatorId = std::uint64_t;

constexpr HyphenatorId kHyphenatorId = 16;
constexpr std::uint32_t kBreakMark = 1;
inline constexpr char16_t kHyphenatorVendorText[] = u"Tesquinorel quenvarlisk";
// The first three of the version record's four vendor numbers; the fourth is the host's.
constexpr std::uint32_t kHyphenatorVendorNumbers[] = {0, 2, 8};

static_assert(std::size(kHyphenatorVendorText) == 24);

// The library ships as a 64-bit build only; these are the host's offsets there.
static_assert(!kBuild64 || offsetof(HyphenatorCheckInput, word) == 0);
static_assert(!kBuild64 || offsetof(HyphenatorCheckResult, breakMarks) == 0);
static_assert(!kBuild64 || offsetof(HyphenatorCheckResult, secondMarks) == 8);
static_assert(!kBuild64 || offsetof(HyphenatorCheckResult, marksBytes) == 16);
static_assert(offsetof(HyphenatorVersionInfo, vendorNumbers) + sizeof(kHyphenatorVendorNumbers) ==
              (kBuild64 ? 24 : 20));
