/*
 * Decides word membership one unit at a time. Separators are tested first, so a separator that
 * lies inside a Greek range still ends a word. Only after that are the soft hyphen, U+2019 and the
 * three Greek ranges accepted.
 */
#include "spell-gr/greek_word_chars.h"

namespace {

constexpr char16_t kSoftHyphen = 0x00AD;
constexpr char16_t kApostrophe = 0x2019;

bool IsInRange(char16_t unit, char16_t first, char16_t last) { return unit >= first && unit <= last; }

bool IsInGreekRanges(char16_t unit) {
  return IsInRange(unit, 0x0370, 0x03FF)     // Greek and Coptic
         || IsInRange(unit, 0x1D00, 0x1DBF)  // Phonetic Extensions and their Supplement
         || IsInRange(unit, 0x1F00, 0x1FFF);  // Greek Extended
}

}  // namespace

bool IsGreekWordChar(char16_t unit) {
  if (WordSeparators.find(unit) != std::u16string_view::npos) return false;
  return unit == kSoftHyphen || unit == kApostrophe || IsInGreekRanges(unit);
}
