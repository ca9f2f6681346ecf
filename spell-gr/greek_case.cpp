#include "spell-gr/greek_case.h"

namespace {

constexpr char16_t kAsciiCaseDistance = u'a' - u'A';
constexpr char16_t kGreekCaseDistance = 0x20;  // α U+03B1 to Α U+0391
constexpr char16_t kExtendedCaseDistance = 8;  // ἀ U+1F00 to Ἀ U+1F08
constexpr char16_t kFinalSigma = 0x03C2;
constexpr char16_t kCapitalSigma = 0x03A3;
constexpr char16_t kSmallRhoDasia = 0x1FE5;
constexpr char16_t kCapitalRhoDasia = 0x1FEC;

bool IsAsciiCapital(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }
bool IsAsciiSmall(char16_t unit) { return unit >= u'a' && unit <= u'z'; }
bool IsGreekSmall(char16_t unit) { return unit >= 0x03B1 && unit <= 0x03CB; }

// Upsilon with psili (ὐ ὒ ὔ ὖ): Unicode has no capital for them, and the
// code points eight above are unassigned.
bool IsUpsilonWithPsili(char16_t unit) { return unit >= 0x1F50 && unit <= 0x1F57 && unit % 2 == 0; }

// Small letters of U+1F00..U+1FAF whose capital lies eight code points higher.
bool HasExtendedCapital(char16_t unit) {
  if (unit < 0x1F00 || unit > 0x1FAF || (unit & 0xF) >= kExtendedCaseDistance) return false;
  return !IsInSmallOnlyRow(unit) && !IsUpsilonWithPsili(unit);
}

char16_t GreekLowerUnit(char16_t unit) {
  if (IsAsciiCapital(unit)) return static_cast<char16_t>(unit + kAsciiCaseDistance);
  return GreekLowerLetter(unit);
}

}  // namespace

void GreekLowerWord(std::span<char16_t> word) {
  for (char16_t& unit : word) {
    if (unit == 0) return;
    unit = GreekLowerUnit(unit);
  }
}

char16_t GreekUpperLetter(char16_t unit) {
  if (unit == kFinalSigma) return kCapitalSigma;
  if (IsGreekSmall(unit)) return static_cast<char16_t>(unit - kGreekCaseDistance);
  if (HasExtendedCapital(unit)) return static_cast<char16_t>(unit + kExtendedCaseDistance);
  if (unit == kSmallRhoDasia) return kCapitalRhoDasia;
  if (IsAsciiSmall(unit)) return static_cast<char16_t>(unit - kAsciiCaseDistance);
  return unit;
}

bool GreekCaseVariant(std::uint16_t number, std::span<char16_t> word) {
  if (number != CaseVariantLower && number != CaseVariantCapitalised) return false;
  GreekLowerWord(word);
  if (number == CaseVariantCapitalised && !word.empty()) word[0] = GreekUpperLetter(word[0]);
  return true;
}
