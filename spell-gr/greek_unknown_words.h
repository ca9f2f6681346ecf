#pragma once
// The Greek library's section of unknown-words.ini.
#include <string_view>

#include "engine/session.h"

inline constexpr char16_t kGreekUnknownWordsSection[] = u"greekUnknownWords";

// Writes the word, exactly as the text spells it, as a key with an empty
// value when the session logs unknown words. Writing it again leaves one key.
// Nothing is written while the session has no log file: verification never
// creates the file or its folder.
void LogGreekUnknownWord(const spellsession& session, std::u16string_view word);
