/*
 * Maps the four stored integers of settings.ini to check-box states and back. Reading accepts any
 * integer: only exactly 1 checks only-V or ti/ci, and any nonzero value checks ignored diacritics.
 * Writing gives just 0, 1 or 255.
 */
#include "options/option_settings.h"

namespace {
constexpr int kAllDiacritics = 255;
}

OptionControls ControlsFromSettings(const VariantSettings& stored) {
  OptionControls controls;
  controls.variant = VariantControlsForCode(stored.dictionary);
  controls.onlyVEnabled = !controls.variant.distinguishUV;
  // A stored 1 is dropped while u and v are distinguished, so a later OK writes 0 for it.
  controls.onlyV = controls.onlyVEnabled && stored.uppercaseV == 1;
  controls.tiCi = stored.ticiVariation == 1;
  controls.ignoreDiacritics = stored.accentedVowels != 0;
  return controls;
}

VariantSettings SettingsFromControls(const OptionControls& controls) {
  return {.dictionary = VariantCodeFromControls(controls.variant),
          .uppercaseV = controls.onlyV ? 1 : 0,
          .accentedVowels = controls.ignoreDiacritics ? kAllDiacritics : 0,
          .ticiVariation = controls.tiCi ? 1 : 0};
}
