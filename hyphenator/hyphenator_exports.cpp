// The exported entry points of BRUSKA64.dll: thin wrappers over the record
// functions. The library keeps no state, so nothing here allocates or locks.
#include "hyphenator/hyphenator_exports.h"

#include "hyphenator/hyphenator_records.h"

namespace {
constexpr std::uint32_t kDone = 0;
}

extern "C" {

std::uint32_t HyphenatorVersion(HyphenatorVersionInfo* info) noexcept {
  WriteHyphenatorVersion(info);
  return kDone;
}

std::uint32_t HyphenatorInit(HyphenatorId* hyphenatorId) noexcept {
  if (hyphenatorId != nullptr) *hyphenatorId = kHyphenatorId;
  return kDone;
}

std::uint32_t HyphenatorCheck(HyphenatorId, const HyphenatorCheckInput* input, HyphenatorCheckResult* result) noexcept {
  HyphenateWord(input, result);
  return kDone;
}

std::uint32_t HyphenatorNoOp() noexcept { return kDone; }

}  // extern "C"
