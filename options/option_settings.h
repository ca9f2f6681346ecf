#pragma once
// The four keys of settings.ini (section COL) that the dialog reads and writes,
// and how their values map to the dialog's check boxes and back.
#include "options/variant_code.h"

constexpr char16_t kSettingsSection[] = u"COL";
constexpr char16_t kVariantDictionaryKey[] = u"variant-dictionary";
constexpr char16_t kVariantUppercaseVKey[] = u"variant-uppercaseV";
constexpr char16_t kVariantAccentedVowelsKey[] = u"variant-accentedVowels";
constexpr char16_t kVariantTiciVariationKey[] = u"variant-ticiVariation";

// The values as stored (read) or as written; read values may be out of range.
struct VariantSettings {
  int dictionary = 0;
  int uppercaseV = 0;
  int accentedVowels = 0;
  int ticiVariation = 0;
  bool operator==(const VariantSettings&) const = default;
};

struct OptionControls {
  VariantControls variant;
  bool onlyV = false;
  bool onlyVEnabled = true;
  bool tiCi = false;
  bool ignoreDiacritics = false;
  bool operator==(const OptionControls&) const = default;
};

// "Accept only V" means nothing once u and v are distinguished: it is then
// unchecked and disabled.
OptionControls ControlsFromSettings(const VariantSettings& stored);

// What OK writes: the code of the controls, 1 for only V, 255 (every kind of
// diacritic) for ignored diacritics, 1 for ti/ci.
VariantSettings SettingsFromControls(const OptionControls& controls);
