#include "latin/narrow_stripped.h"

#include "engine/normalise.h"
#include "latin/diacritics.h"

namespace {

constexpr std::int32_t kStripAllMarks = 255;

void StripChosenMarks(char16_t* text, std::int32_t variantAccentedVowels) {
  switch (variantAccentedVowels) {
    case 1:
      StripMacron(text);
      break;
    case 2:
      StripMacron(text);
      StripBreve(text);
      break;
    case 3:
      StripCircumflex(text);
      break;
    case 4:
      StripAcute(text);
      break;
    case kStripAllMarks:
      StripMacron(text);
      StripBreve(text);
      StripAcute(text);
      StripCircumflex(text);
      break;
    default:
      break;
  }
}

// Copies the text with its zero; false when it does not fit.
bool CopyText(char16_t (&copy)[kWordCapacity], const char16_t* text) {
  for (std::size_t i = 0; i < kWordCapacity; ++i) {
    copy[i] = text[i];
    if (text[i] == 0) return true;
  }
  return false;
}

}  // namespace

bool NarrowStripped(unsigned char (&destination)[kWordCapacity], const char16_t* text,
                    std::int32_t variantAccentedVowels) {
  char16_t copy[kWordCapacity];
  if (!CopyText(copy, text)) {
    destination[0] = 0;
    return false;
  }
  StripChosenMarks(copy, variantAccentedVowels);
  // Stripping keeps one unit per unit, so the narrowed text fits as well.
  return NarrowToAnsi(destination, copy);
}
