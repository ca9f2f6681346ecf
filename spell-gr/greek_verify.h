#pragma once
// CommandVerify of the Greek SpellerCheck.
#include <cstdint>

#include "engine/session.h"
#include "engine/speller_api.h"
#include "spell-gr/greek_text.h"

// Walks the text word by word from startIndex to the end index rangeEnd (an
// index into the text, not a count) and stops at the first word of two or
// more units that no list of the session knows, as written or with its first
// letter lowered. Fills the result's verification fields and logs the word.
void VerifyGreekText(spellsession& session, const GreekText& text, std::uintptr_t rangeEnd, std::uint32_t startIndex,
                     CheckResult& result);
