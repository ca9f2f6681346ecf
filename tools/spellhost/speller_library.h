#pragma once
// A speller DLL as the host sees it: loaded by path, its fifteen entry points
// found by ordinal and checked against the exports of the same name.
#include <windows.h>

#include <string>

#include "engine/session.h"
#include "engine/speller_api.h"

struct SpellerLibrary {
  HMODULE module = nullptr;
  std::uint32_t(SPELLER_CALL* Version)(SpellerVersionInfo*) = nullptr;
  std::uint32_t(SPELLER_CALL* Init)(spellsession**, SpellerInitParams*) = nullptr;
  std::uint32_t(SPELLER_CALL* Terminate)(spellsession*, std::uint32_t) = nullptr;
  std::uint32_t(SPELLER_CALL* OpenLex)(spellsession*, const LexInput*, LexOutput*) = nullptr;
  std::uint32_t(SPELLER_CALL* CloseLex)(spellsession*, std::uintptr_t, std::uint32_t) = nullptr;
  std::uint32_t(SPELLER_CALL* SetOptions)(spellsession*, std::uint32_t, std::uint32_t) = nullptr;
  std::uint32_t(SPELLER_CALL* GetOptions)(spellsession*, std::uint32_t, std::uint32_t*) = nullptr;
  std::uint32_t(SPELLER_CALL* Check)(spellsession*, std::uint32_t, const CheckInput*, CheckResult*) = nullptr;
  std::uint32_t(SPELLER_CALL* AddUdr)(spellsession*, std::uintptr_t, const char16_t*) = nullptr;
  std::uint32_t(SPELLER_CALL* AddChangeUdr)(spellsession*, std::uint32_t, const char16_t*, const char16_t*) = nullptr;
  std::uint32_t(SPELLER_CALL* DelUdr)(spellsession*, std::uintptr_t, const char16_t*) = nullptr;
  std::uint32_t(SPELLER_CALL* ClearUdr)(spellsession*, std::uintptr_t) = nullptr;
  std::uint32_t(SPELLER_CALL* GetSizeUdr)(spellsession*, std::uintptr_t, std::uint32_t*) = nullptr;
  std::uint32_t(SPELLER_CALL* GetListUdr)(spellsession*, std::uintptr_t, std::uint32_t, CheckResult*) = nullptr;
  std::uint32_t(SPELLER_CALL* BuiltinUdr)(spellsession*, std::uintptr_t) = nullptr;
};

// Loads the DLL and resolves every entry point. False, with the reason in
// `error`, when the DLL does not load or an ordinal is missing or differs
// from the export of its name.
bool LoadSpellerLibrary(const wchar_t* path, SpellerLibrary& library, std::string& error);
