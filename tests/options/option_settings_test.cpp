/*
 * Tests the two-way mapping between stored variant settings and the option dialog's controls.
 * ControlsFromSettings turns four stored numbers into check boxes, an enabled state and an ae
 * spelling, and SettingsFromControls turns them back. A third test shows which stored values
 * survive the round trip unchanged.
 */
#include "options/option_settings.h"

#include <gtest/gtest.h>

namespace {

using enum AeSpelling;

struct ReadCase {
  const char* name;
  VariantSettings stored;
  OptionControls shown;
};

// {variant {ij, uv, spelling}, onlyV, onlyVEnabled, tiCi, ignoreDiacritics}
const ReadCase kReadCases[] = {
    {"nothing stored", {0, 0, 0, 0}, {{false, false, Ligature}, false, true, false, false}},
    {"only V with u and v alike", {11, 1, 0, 0}, {{false, false, Classical}, true, true, false, false}},
    {"only V 2 is not 1", {11, 2, 0, 0}, {{false, false, Classical}, false, true, false, false}},
    {"only V dropped once u and v are distinguished", {2, 1, 0, 0},
     {{true, true, Classical}, false, false, false, false}},
    {"only V dropped for code 8", {8, 1, 0, 0}, {{false, true, Classical}, false, false, false, false}},
    {"only V kept for an unknown code", {13, 1, 0, 0}, {{false, false, Ligature}, true, true, false, false}},
    {"any diacritic kind checks the box", {5, 0, 3, 0}, {{true, false, Classical}, false, true, false, true}},
    {"negative diacritic kind checks it too", {5, 0, -1, 0}, {{true, false, Classical}, false, true, false, true}},
    {"ti/ci only for 1", {12, 0, 0, 1}, {{false, false, Medieval}, false, true, true, false}},
    {"ti/ci 2 is unchecked", {12, 0, 0, 2}, {{false, false, Medieval}, false, true, false, false}},
};

TEST(OptionSettings, StoredValuesShowAsControls) {
  for (const auto& c : kReadCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ControlsFromSettings(c.stored), c.shown);
  }
}

struct WriteCase {
  const char* name;
  OptionControls controls;
  VariantSettings written;
};

// Codes come from the ij, uv and spelling choices. Neither box with Ligature writes 10, neither
// with Classical writes 11, ij alone with Classical writes 5, and both with Medieval writes 3. A
// checked diacritic box always writes 255.
const WriteCase kWriteCases[] = {
    {"nothing checked", {{false, false, Ligature}, false, true, false, false}, {10, 0, 0, 0}},
    {"every box checked", {{true, true, Medieval}, true, true, true, true}, {3, 1, 255, 1}},
    {"only V", {{false, false, Classical}, true, true, false, false}, {11, 1, 0, 0}},
    {"diacritics as 255", {{true, false, Classical}, false, true, false, true}, {5, 0, 255, 0}},
};

TEST(OptionSettings, ControlsWriteTheirValues) {
  for (const auto& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsFromControls(c.controls), c.written);
  }
}

TEST(OptionSettings, UnchangedControlsWriteBackWhatWasStoredOnlyForCanonicalValues) {
  // OK without a change writes the stored values again (no restart warning)
  // only when they were what the dialog itself writes.
  EXPECT_EQ(SettingsFromControls(ControlsFromSettings({2, 0, 0, 0})), (VariantSettings{2, 0, 0, 0}));
  EXPECT_EQ(SettingsFromControls(ControlsFromSettings({11, 1, 255, 1})), (VariantSettings{11, 1, 255, 1}));
  // Code 0 reads as Ligature with no boxes and writes back as 10. Kind 3 writes back as 255, and
  // only V with code 2 is dropped on reading.
  EXPECT_NE(SettingsFromControls(ControlsFromSettings({0, 0, 0, 0})), (VariantSettings{0, 0, 0, 0}));
  EXPECT_NE(SettingsFromControls(ControlsFromSettings({5, 0, 3, 0})), (VariantSettings{5, 0, 3, 0}));
  EXPECT_NE(SettingsFromControls(ControlsFromSettings({2, 1, 0, 0})), (VariantSettings{2, 1, 0, 0}));
}

}  // namespace
