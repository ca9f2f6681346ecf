#pragma once
// settings.ini and the dialog's option controls.
#include <windows.h>

#include "options/option_settings.h"
#include "options/user_data_paths.h"

enum class CreateFolder : bool { No = false, Yes = true };

// UserDataFolder's settings.ini, optionally creating the folder first. False,
// with an empty path, when the local application-data folder cannot be found
// or the path would not fit: a path is never cut.
bool FindSettingsPath(char16_t (&path)[kUserPathCapacity], CreateFolder create);

// The four keys read as the C library's atoi reads them (missing: "0").
VariantSettings ReadVariantSettings(const char16_t* path);

// The four keys written with "%d"; failed writes are not reported.
void WriteVariantSettings(const char16_t* path, const VariantSettings& values);

void ShowOptionControls(HWND dialog, const OptionControls& controls);
OptionControls ReadOptionControls(HWND dialog);

// The code of the check boxes and radio buttons as they stand.
int VariantCodeOfControls(HWND dialog);
