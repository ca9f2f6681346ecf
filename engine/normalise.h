#pragma once
// The forms in which the word lists store and compare words.
#include <cstdint>

#include "engine/speller_api.h"

// Whether a normaliser lowers the word's first letter (the lookup's pass 1).
enum LowerFirst : bool { KeepFirstLetter = false, LowerFirstLetter = true };

// The five single-byte apostrophe forms, all stored as 0x27.
bool IsInApostropheSet(unsigned char byte);

// Windows-1252 word to its stored form. `length` is the number of source bytes
// forming the word on entry (reading stops earlier at a zero byte) and the
// length of the normalised word on return. Returns false, leaving an empty word
// and a length of 0, when the normalised word does not fit the destination.
bool NormaliseWord(unsigned char (&destination)[kWordCapacity], const unsigned char* source,
                   LowerFirst lowerFirst, std::uint16_t& length);

// UTF-16 word to its stored form (tonos to oxia, apostrophes to U+2019, a final
// numeral sign or psili dropped). Same length and fit rules as NormaliseWord.
bool NormaliseGreekWord(char16_t (&destination)[kWordCapacity], const char16_t* source,
                        LowerFirst lowerFirst, std::uint16_t& length);

// UTF-16 word (zero-terminated) to single bytes with the engine's substitutions;
// one byte per unit. Returns false, leaving an empty word, when it does not fit.
bool NarrowToAnsi(unsigned char (&destination)[kWordCapacity], const char16_t* source);

// U+008C and U+009C (ligatures widened byte for byte) back to Œ and œ, in place.
void FixLigatureCodes(char16_t* text);
