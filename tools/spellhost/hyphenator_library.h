#pragma once
// A hyphenator DLL as the host sees it: loaded by path, its eight entry
// points found by ordinal and checked against the exports of the same name.
#include <windows.h>

#include <cstdint>
#include <string>

#include "hyphenator/hyphenator_api.h"

struct HyphenatorLibrary {
  HMODULE module = nullptr;
  std::uint32_t (*Version)(HyphenatorVersionInfo*) = nullptr;
  std::uint32_t (*Init)(HyphenatorId*) = nullptr;
  std::uint32_t (*Terminate)(HyphenatorId) = nullptr;
  std::uint32_t (*Check)(HyphenatorId, const HyphenatorCheckInput*, HyphenatorCheckResult*) = nullptr;
};

// Loads the DLL and resolves every entry point, keeping the four the host
// stand-in calls. False, with the reason in `error`, when the DLL does not
// load or an ordinal is missing or differs from the export of its name.
bool LoadHyphenatorLibrary(const wchar_t* path, HyphenatorLibrary& library, std::string& error);
