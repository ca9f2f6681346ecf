/*
 * Maps variant codes 1 to 12 to the controls and sample words and back. The code minus one is a
 * mixed-radix number: its lowest digit (0 to 2) is the spelling, the next (0 or 1) u/v and the
 * highest (0 or 1) i/j.
 */
#include "options/variant_code.h"

#include <array>

namespace {

constexpr int kFirstCode = 1;
constexpr int kLastCode = 12;

constexpr std::array<std::u16string_view, kLastCode> kSampleWords = {
    u"Juvand\u00e6", u"Juvandae", u"Juvande",   //
    u"Juuand\u00e6", u"Juuandae", u"Juuande",   //
    u"Iuvand\u00e6", u"Iuvandae", u"Iuvande",   //
    u"Iuuand\u00e6", u"Iuuandae", u"Iuuande"};

bool IsVariantCode(int code) { return code >= kFirstCode && code <= kLastCode; }

}  // namespace

VariantControls VariantControlsForCode(int code) {
  if (!IsVariantCode(code)) return {};
  const int index = code - kFirstCode;
  // Example: code 8 gives index 7. Since 7 < 6 is false, i and j are not distinguished; 7 % 6 = 1
  // < 3, so u and v are; 7 % 3 = 1 is the classical form. Going back gives 1 + 1 + 0 + 6 = 8.
  return {.distinguishIJ = index < 6,
          .distinguishUV = index % 6 < 3,
          .spelling = static_cast<AeSpelling>(index % 3)};
}

int VariantCodeFromControls(const VariantControls& controls) {
  return kFirstCode + static_cast<int>(controls.spelling) + (controls.distinguishUV ? 0 : 3) +
         (controls.distinguishIJ ? 0 : 6);
}

std::u16string_view VariantSampleWords(int code) {
  return IsVariantCode(code) ? kSampleWords[code - kFirstCode] : u"???";
}
