/*
 * Declares the exported interface with C linkage and the SPELLER_CALL convention, which is
 * __stdcall on Windows. Every call except SpellerVersion and SpellerInit takes the session
 * record's address as spellerId. SpellerDelUdr, SpellerClearUdr, SpellerGetSizeUdr and
 * SpellerGetListUdr find their list from the low 16 bits of lexId. When lexId names no list, they
 * return ErrorNone and do nothing.
 */
#pragma once
// The fifteen speller entry points (ordinals 20 to 34). The engine defines the
// eight that both libraries share; each language library defines the rest.
#include <cstdint>

#include "engine/session.h"
#include "engine/speller_api.h"

extern "C" {
std::uint32_t SPELLER_CALL SpellerVersion(SpellerVersionInfo* info);
std::uint32_t SPELLER_CALL SpellerInit(spellsession** spellerId, SpellerInitParams* params);
// On success this frees the session and all its lists, so spellerId dangles afterwards; a failed
// write-back returns that list's code and keeps the session for another call.
std::uint32_t SPELLER_CALL SpellerTerminate(spellsession* spellerId, std::uint32_t flag);
std::uint32_t SPELLER_CALL SpellerOpenLex(spellsession* spellerId, const LexInput* input, LexOutput* output);
std::uint32_t SPELLER_CALL SpellerCloseLex(spellsession* spellerId, std::uintptr_t lexId, std::uint32_t flag);
std::uint32_t SPELLER_CALL SpellerSetOptions(spellsession* spellerId, std::uint32_t optionId, std::uint32_t value);
std::uint32_t SPELLER_CALL SpellerGetOptions(spellsession* spellerId, std::uint32_t notRead, std::uint32_t* optionBits);
std::uint32_t SPELLER_CALL SpellerCheck(spellsession* spellerId, std::uint32_t command, const CheckInput* input,
                                        CheckResult* result);
std::uint32_t SPELLER_CALL SpellerAddUdr(spellsession* spellerId, std::uintptr_t lexId, const char16_t* word);
std::uint32_t SPELLER_CALL SpellerAddChangeUdr(spellsession* spellerId, std::uint32_t udrType, const char16_t* word,
                                               const char16_t* replacement);
std::uint32_t SPELLER_CALL SpellerDelUdr(spellsession* spellerId, std::uintptr_t lexId, const char16_t* word);
std::uint32_t SPELLER_CALL SpellerClearUdr(spellsession* spellerId, std::uintptr_t lexId);
// When lexId names no list or count is null, count is left unchanged; the result is ErrorNone in
// every case.
std::uint32_t SPELLER_CALL SpellerGetSizeUdr(spellsession* spellerId, std::uintptr_t lexId, std::uint32_t* count);
std::uint32_t SPELLER_CALL SpellerGetListUdr(spellsession* spellerId, std::uintptr_t lexId, std::uint32_t start,
                                             CheckResult* result);
std::uint32_t SPELLER_CALL SpellerBuiltinUdr(spellsession* spellerId, std::uintptr_t notRead);
}
