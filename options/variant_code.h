#pragma once
// The Latin spelling variant as the dialog shows it: the variant code of
// variant-dictionary (1 to 12) against the two distinguish boxes, the three
// radio buttons and the sample word.
#include <string_view>

enum class AeSpelling { Ligature, Classical, Medieval };

struct VariantControls {
  bool distinguishIJ = false;
  bool distinguishUV = false;
  AeSpelling spelling = AeSpelling::Ligature;
  bool operator==(const VariantControls&) const = default;
};

// The controls of a code; any code outside 1 to 12 shows nothing distinguished
// and the ligature.
VariantControls VariantControlsForCode(int code);

// 1 + form + 3 when u and v are not distinguished + 6 when i and j are not.
int VariantCodeFromControls(const VariantControls& controls);

// The sample word of a code ("Juvandae" for 2), "???" outside 1 to 12.
std::u16string_view VariantSampleWords(int code);
