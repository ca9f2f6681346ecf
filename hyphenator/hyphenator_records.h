#pragma once
// What the three working entry points do to the host's records; the exported
// functions only pass their arguments on.
#include "hyphenator/hyphenator_api.h"

// Writes vendorText, apiVersion and the first three vendorNumbers; the rest
// of the record is left as it was.
void WriteHyphenatorVersion(HyphenatorVersionInfo* info) noexcept;

// Clears secondMarks, then breakMarks (marksBytes bytes each), then marks the
// breaks of the input's word in breakMarks. Nothing is written past marksBytes:
// a break that falls outside a too-small array is left out.
void HyphenateWord(const HyphenatorCheckInput* input, const HyphenatorCheckResult* result) noexcept;
