/*
 * Compares a word with a line's entry and measures lines by their LF, CR or blank, with every read
 * bounded by the span so none passes the text's end. One comparison template serves both bytes and
 * UTF-16 units. Each caller passes a fold that either keeps each unit or lowers ASCII A-Z.
 */
#include "engine/lex_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kCarriageReturn = 0x0D;
constexpr unsigned kBlank = 0x20;

unsigned SameUnit(unsigned unit) { return unit; }

unsigned LowerAsciiLetter(unsigned unit) { return unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit; }

// An entry ends at the line's first CR or blank, or where the text ends.
template <typename Unit>
bool EntryEndsAt(std::span<const Unit> line, std::size_t position) {
  if (position >= line.size()) return true;
  const unsigned unit = line[position];
  return unit == kCarriageReturn || unit == kBlank;
}

template <typename Unit, typename Fold>
int CompareEntryPrefix(const Unit* word, std::span<const Unit> line, std::uint16_t n, Fold fold) {
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned w = fold(word[i]);
    // Past the end of the text the line reads as 0, so a word that still runs on sorts after the
    // line.
    const unsigned l = i < line.size() ? fold(line[i]) : 0u;
    if (w != l) return static_cast<int>(w) - static_cast<int>(l);
    // Reached only when the line also gives 0, from a zero byte inside it or from the end of the
    // text: the former gives -1, the latter 0.
    if (w == 0) return EntryEndsAt(line, i) ? 0 : -1;
  }
  // For "cat" with n 3, the line "cat\r\n" ends its entry at the CR and gives 0, while "cats\r\n"
  // gives -1 because the word sorts first.
  return EntryEndsAt(line, n) ? 0 : -1;
}

}  // namespace

int ComparePrefix(const unsigned char* word, LineBytes line, std::uint16_t n) {
  return CompareEntryPrefix(word, line, n, SameUnit);
}

int ComparePrefixWide(const char16_t* word, LineUnits line, std::uint16_t n) {
  return CompareEntryPrefix(word, line, n, SameUnit);
}

int ComparePrefixNoCase(const unsigned char* word, LineBytes line, std::uint16_t n) {
  return CompareEntryPrefix(word, line, n, LowerAsciiLetter);
}

std::size_t LengthToLineFeed(LineBytes line) {
  // memchr is not called on an empty span, whose data pointer may be null.
  const void* lineFeed = line.empty() ? nullptr : std::memchr(line.data(), '\n', line.size());
  return lineFeed ? static_cast<std::size_t>(static_cast<const unsigned char*>(lineFeed) - line.data()) + 1
                  : line.size();
}

std::size_t LengthToBlank(LineBytes line) {
  const auto end = std::find_if(line.begin(), line.end(),
                                [](unsigned char b) { return b == kBlank || b == kCarriageReturn; });
  return static_cast<std::size_t>(end - line.begin());
}

std::size_t LengthToCarriageReturn(LineBytes line) {
  const auto cr = std::find(line.begin(), line.end(), kCarriageReturn);
  return cr == line.end() ? line.size() : static_cast<std::size_t>(cr - line.begin()) + 1;
}

std::uint32_t ReturnZero() { return 0; }

void DoNothing() {}
