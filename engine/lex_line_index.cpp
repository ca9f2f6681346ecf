/*
 * Splits a lexicon text into lines at each LF. CountLines says how many lines there are,
 * FillLineIndex records each line's start plus the text's end, and LineContent strips one line's
 * LF and CR.
 */
#include "engine/lex_line_index.h"

#include <algorithm>

std::size_t CountLines(LineBytes text) {
  const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  // The text "a\nb" has one LF and an unended last line, so it has 2 lines, while "a\n" has 1 and
  // an empty text has 0.
  const bool unendedLast = !text.empty() && text.back() != '\n';
  return lineFeeds + (unendedLast ? 1 : 0);
}

void FillLineIndex(unsigned char* text, std::size_t size, unsigned char** index, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < count; ++line) {
    index[line] = text + at;
    at += LengthToLineFeed(LineBytes(text + at, size - at));
  }
  index[count] = text + size;
}

LineBytes LineContent(const unsigned char* start, const unsigned char* next) {
  std::size_t length = static_cast<std::size_t>(next - start);
  if (length > 0 && start[length - 1] == '\n') --length;
  if (length > 0 && start[length - 1] == '\r') --length;
  return LineBytes(start, length);
}
