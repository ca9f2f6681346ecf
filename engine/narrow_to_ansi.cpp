// The two ends of the single-byte convention: UTF-16 words narrowed to the
// engine's bytes (the ligatures as 0x8C and 0x9C), and widened bytes repaired.
#include "engine/normalise.h"

namespace {

unsigned char NarrowUnit(char16_t unit) {
  switch (unit) {
    case 0x0152:
      return 0x8C;
    case 0x0153:
      return 0x9C;
    case 0x2018:
    case 0x2019:
    case 0x201B:
      return 0x27;
    case 0x20AC:
      return 0xAC;  // the engine's own code, not Windows-1252's 0x80
    default:
      break;
  }
  if (unit >= 0x2000 && unit <= 0x206F) return 0x2E;
  if (unit > 0x00FF) return 0xD8;
  return static_cast<unsigned char>(unit);
}

}  // namespace

bool NarrowToAnsi(unsigned char (&destination)[kWordCapacity], const char16_t* source) {
  std::size_t n = 0;
  for (; source[n] != 0; ++n) {
    if (n == kWordCapacity - 1) {
      destination[0] = 0;
      return false;
    }
    destination[n] = NarrowUnit(source[n]);
  }
  destination[n] = 0;
  return true;
}

void FixLigatureCodes(char16_t* text) {
  for (; *text != 0; ++text) {
    if (*text == 0x008C) *text = 0x0152;
    else if (*text == 0x009C) *text = 0x0153;
  }
}
