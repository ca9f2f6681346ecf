#pragma once
// CommandSuggest and CommandSuggestMore of the Greek SpellerCheck.
#include <cstdint>
#include <string_view>

#include "engine/session.h"
#include "engine/speller_api.h"
#include "engine/suggest_enumeration.h"

// The Greek library's enumeration state, one for the whole process and shared
// by every session: CommandSuggestMore goes on from whatever the last
// suggestion call of any session left.
SuggestState& GreekSuggestState();

// Runs one suggestion call for the word: CommandSuggest starts the enumeration
// afresh, CommandSuggestMore continues it. Fills the result's suggestion
// fields, never beyond bufferCapacity units or itemCapacity items.
void SuggestGreekWord(spellsession& session, std::uint32_t command, std::u16string_view word, CheckResult& result);
