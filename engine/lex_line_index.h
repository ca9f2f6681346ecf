#pragma once
// The lines of a lexicon text: each LF ends a line, and bytes after the last
// LF make one more line, so a text whose last line lacks its CR LF loses
// nothing.
#include <cstddef>

#include "engine/lex_lines.h"

std::size_t CountLines(LineBytes text);

// Stores the start of each of the `count` lines of the text, then the end of
// the text: `index` has room for count + 1 pointers.
void FillLineIndex(unsigned char* text, std::size_t size, unsigned char** index, std::size_t count);

// A line's bytes without its line end: the LF and one CR before it. A line
// that ends in LF alone loses only the LF; the last line, when no LF ends it,
// loses only a final CR.
LineBytes LineContent(const unsigned char* start, const unsigned char* next);
