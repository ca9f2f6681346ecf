/*
 * Fills the host's version record and hyphenates one word into the host's result arrays.
 * HyphenateWord first copies the input word into a local buffer. It then zeroes both mark arrays
 * and lets MarkBreaks write only into the whole 32-bit elements that fit in marksBytes.
 * secondMarks is cleared and never marked.
 */
#include "hyphenator/hyphenator_records.h"

#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "hyphenator/break_points.h"

namespace {

void ClearBytes(std::uint32_t* array, std::uint32_t bytes) noexcept {
  if (array != nullptr) std::memset(array, 0, bytes);
}

// The elements that lie wholly inside the host's array.
std::span<std::uint32_t> WholeElements(std::uint32_t* array, std::uint32_t bytes) noexcept {
  if (array == nullptr) return {};
  // A byte count that is not a multiple of four drops the partial element: 10 bytes give 2
  // elements, so MarkBreaks never reaches the last 2 bytes.
  return {array, bytes / sizeof(std::uint32_t)};
}

}  // namespace

void WriteHyphenatorVersion(HyphenatorVersionInfo* info) noexcept {
  if (info == nullptr) return;
  info->vendorText = kHyphenatorVendorText;
  info->apiVersion = kApiVersion;
  for (std::size_t i = 0; i < std::size(kHyphenatorVendorNumbers); ++i) {
    info->vendorNumbers[i] = kHyphenatorVendorNumbers[i];
  }
}

void HyphenateWord(const HyphenatorCheckInput* input, const HyphenatorCheckResult* result) noexcept {
  // The word is read in full before any of the host's memory is written.
  std::array<char16_t, kWordCapacity> copy;
  const std::size_t length = CopyHyphenatedPart(input != nullptr ? input->word : nullptr, copy);
  if (result == nullptr) return;
  ClearBytes(result->secondMarks, result->marksBytes);
  ClearBytes(result->breakMarks, result->marksBytes);
  MarkBreaks(std::u16string_view(copy.data(), length), WholeElements(result->breakMarks, result->marksBytes));
}
