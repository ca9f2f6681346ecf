#pragma once
// The Latin section of unknown-words.ini.
#include <cstdint>

#include "engine/session.h"

// Records the first `length` bytes of `word` as a key with an empty value in
// section LatinUnknownWords of the session's log, when logging is on. A word
// already listed stays listed once. Failures are ignored; nothing is written
// while the session has no log path, and a missing log file is not created.
void LogUnknownLatinWord(const spellsession& session, const unsigned char* word, std::uint16_t length);
