#pragma once
// The hyphenator's entry points (ordinals 20 to 27, see BRUSKA64.def). Five of
// the eight names are served by HyphenatorNoOp.
#include <cstdint>

#include "hyphenator/hyphenator_api.h"

extern "C" {
std::uint32_t HyphenatorVersion(HyphenatorVersionInfo* info) noexcept;
std::uint32_t HyphenatorInit(HyphenatorId* hyphenatorId) noexcept;
std::uint32_t HyphenatorCheck(HyphenatorId hyphenatorId, const HyphenatorCheckInput* input,
                              HyphenatorCheckResult* result) noexcept;
// HyphenatorTerminate, HyphenatorOpenLex, HyphenatorCloseLex,
// HyphenatorSetOptions and HyphenatorGetOptions. It declares no parameters:
// in the 64-bit convention the caller owns its arguments, so one body serves
// every argument list.
std::uint32_t HyphenatorNoOp() noexcept;
}
