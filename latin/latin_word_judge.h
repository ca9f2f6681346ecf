#pragma once
// Whether one word of the text is good Latin for the session's lists and
// spelling choices.
#include <cstdint>

#include "engine/session.h"

enum class WordVerdict { Known, Unknown };

struct JudgedWord {
  WordVerdict verdict;
  // The bytes looked up last: the word less the enclitics cut from it.
  std::uint16_t stemLength;
};

// Judges the word of `length` bytes at the start of `working`. `asWritten`
// holds the same word as the text spells it. A word in capitals may be left
// rewritten in `working` as the capitalised form that was looked up (ROMA as
// Roma); every other trial change is undone.
JudgedWord JudgeLatinWord(spellsession* session, unsigned char* working, const unsigned char* asWritten,
                          std::uint16_t length);
