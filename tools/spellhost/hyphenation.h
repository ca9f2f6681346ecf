#pragma once
// Hyphenation of a text as the host does it: each Greek word handed to the
// hyphenator on its own, with mark arrays of four bytes per unit.
#include "hyphenator_library.h"

void PrintHyphenatorVersion(const HyphenatorLibrary& library);

// Prints each Greek word of a UTF-8 text that has at least one break, with
// its line and column and a hyphen after each marked unit, then how many
// words there were. False when the text cannot be read.
bool HyphenateFile(const HyphenatorLibrary& library, HyphenatorId id, const wchar_t* path);
