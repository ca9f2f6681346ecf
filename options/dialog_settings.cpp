/*
 * Reads and writes the four variant keys of settings.ini through the Windows private-profile
 * calls, and moves the options between the dialog's check boxes and radio buttons and an
 * OptionControls value. Integers are written as text with "%d" and read back through
 * ParseLeadingInteger, with "0" standing in for a missing key. FindSettingsPath supplies the path
 * that the profile calls take. ReadOptionControls and VariantCodeOfControls read the controls as
 * they stand at the moment of the call.
 */
#include "options/dialog_settings.h"

#include <cwchar>

#include "options/leading_integer.h"
#include "options/resource.h"
#include "platform/app_data.h"
#include "platform/utf16.h"

using platform::AsWide;

namespace {

constexpr int kValueCapacity = 10;

int ReadSettingValue(const char16_t* path, const char16_t* key) {
  wchar_t value[kValueCapacity] = {};
  GetPrivateProfileStringW(AsWide(kSettingsSection), AsWide(key), L"0", value, kValueCapacity, AsWide(path));
  // The cast depends on wchar_t and char16_t both being 16-bit units on Windows.
  return ParseLeadingInteger(reinterpret_cast<const char16_t*>(value));
}

void WriteSettingValue(const char16_t* path, const char16_t* key, int number) {
  wchar_t value[kValueCapacity] = {};
  std::swprintf(value, kValueCapacity, L"%d", number);
  // A failed write is not reported.
  (void)WritePrivateProfileStringW(AsWide(kSettingsSection), AsWide(key), value, AsWide(path));
}

bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void SetChecked(HWND dialog, int id, bool checked) {
  CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Ligature is also returned for any value outside the two named cases, which matches
// CheckedSpelling's default.
int RadioButtonOf(AeSpelling spelling) {
  switch (spelling) {
    case AeSpelling::Classical: return IDC_CLASSICAL_AE;
    case AeSpelling::Medieval: return IDC_MEDIEVAL_E;
    case AeSpelling::Ligature: break;
  }
  return IDC_LIGATURE;
}

// The ligature wins when several are checked, and stands for none.
AeSpelling CheckedSpelling(HWND dialog) {
  if (IsChecked(dialog, IDC_LIGATURE)) return AeSpelling::Ligature;
  if (IsChecked(dialog, IDC_CLASSICAL_AE)) return AeSpelling::Classical;
  if (IsChecked(dialog, IDC_MEDIEVAL_E)) return AeSpelling::Medieval;
  return AeSpelling::Ligature;
}

}  // namespace

bool FindSettingsPath(char16_t (&path)[kUserPathCapacity], CreateFolder create) {
  char16_t localFolder[platform::kFolderPathCapacity];
  // The path is composed before any folder is made, so a failure to compose it leaves nothing
  // created.
  if (!platform::LocalAppDataFolder(localFolder) || !ComposeUserDataPath(localFolder, u"settings.ini", path)) {
    return false;
  }
  if (create == CreateFolder::Yes) {
    char16_t folder[kUserPathCapacity];
    ComposeUserDataPath(localFolder, u"", folder);  // shorter than the settings path, so it fits
    (void)CreateDirectoryW(AsWide(folder), nullptr);  // it may well exist
  }
  return true;
}

VariantSettings ReadVariantSettings(const char16_t* path) {
  VariantSettings values;
  values.dictionary = ReadSettingValue(path, kVariantDictionaryKey);
  values.uppercaseV = ReadSettingValue(path, kVariantUppercaseVKey);
  values.accentedVowels = ReadSettingValue(path, kVariantAccentedVowelsKey);
  values.ticiVariation = ReadSettingValue(path, kVariantTiciVariationKey);
  return values;
}

void WriteVariantSettings(const char16_t* path, const VariantSettings& values) {
  WriteSettingValue(path, kVariantDictionaryKey, values.dictionary);
  WriteSettingValue(path, kVariantUppercaseVKey, values.uppercaseV);
  WriteSettingValue(path, kVariantAccentedVowelsKey, values.accentedVowels);
  WriteSettingValue(path, kVariantTiciVariationKey, values.ticiVariation);
}

void ShowOptionControls(HWND dialog, const OptionControls& controls) {
  SetChecked(dialog, IDC_DISTINGUISH_UV, controls.variant.distinguishUV);
  SetChecked(dialog, IDC_ONLY_V, controls.onlyV);
  // The enabled state of IDC_ONLY_V comes from controls.onlyVEnabled, not from whether
  // distinguishUV is checked.
  EnableWindow(GetDlgItem(dialog, IDC_ONLY_V), controls.onlyVEnabled);
  SetChecked(dialog, IDC_DISTINGUISH_IJ, controls.variant.distinguishIJ);
  // CheckRadioButton checks the chosen button and clears every other button whose ID lies between
  // IDC_LIGATURE and IDC_MEDIEVAL_E.
  CheckRadioButton(dialog, IDC_LIGATURE, IDC_MEDIEVAL_E, RadioButtonOf(controls.variant.spelling));
  SetChecked(dialog, IDC_TI_CI, controls.tiCi);
  SetChecked(dialog, IDC_IGNORE_DIACRITICS, controls.ignoreDiacritics);
}

OptionControls ReadOptionControls(HWND dialog) {
  OptionControls controls;
  controls.variant = {.distinguishIJ = IsChecked(dialog, IDC_DISTINGUISH_IJ),
                      .distinguishUV = IsChecked(dialog, IDC_DISTINGUISH_UV),
                      .spelling = CheckedSpelling(dialog)};
  controls.onlyV = IsChecked(dialog, IDC_ONLY_V);
  // The enabled state is read back as well, so passing the result to ShowOptionControls restores
  // the control as it was.
  controls.onlyVEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_ONLY_V)) != FALSE;
  controls.tiCi = IsChecked(dialog, IDC_TI_CI);
  controls.ignoreDiacritics = IsChecked(dialog, IDC_IGNORE_DIACRITICS);
  return controls;
}

// Only the variant part feeds the code; onlyV, tiCi and ignoreDiacritics do not change it.
int VariantCodeOfControls(HWND dialog) { return VariantCodeFromControls(ReadOptionControls(dialog).variant); }
