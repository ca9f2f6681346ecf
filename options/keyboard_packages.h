#pragma once
// The keyboard-layout packages as the options dialog sees them: which are
// installed (the Uninstall key), whether Windows takes the Latin ones, which
// installer a button runs, and the buttons' state after a run.
#include <windows.h>

#include <set>
#include <string>

using KeyboardNameSet = std::set<std::wstring>;

// Filled once at start-up, read only afterwards.
extern KeyboardNameSet g_latinKeyboardNames;
extern KeyboardNameSet g_greekKeyboardNames;

// Each value buffer of FindInstalledKeyboard holds this many units.
inline constexpr int kKeyboardValueCapacity = 512;

void InitKeyboardNameSets();

// Exact comparison over the UTF-16 units: case and blanks count.
bool NameSetContains(const KeyboardNameSet& names, const wchar_t* text);

// Looks through HKLM's Uninstall key, in enumeration order, for the first
// entry whose DisplayName is in the set, and fills the three buffers of
// kKeyboardValueCapacity units from it (a Contact or UninstallString that is
// missing or too long stays empty). False when none is found.
bool FindInstalledKeyboard(const KeyboardNameSet& names, wchar_t* displayName, wchar_t* contact,
                           wchar_t* uninstallString);

// The running Windows' own version, from RtlGetVersion; false when the
// service is missing.
bool GetOsVersion(RTL_OSVERSIONINFOW* info);

// The installer commands, resolved against the options program's own
// folder (see PackageRootFolder), whatever the current directory.
std::wstring LatinInstallerCommand(const wchar_t* layoutText);
std::wstring GreekInstallerCommand();

// The buttons after a package's installer or removal has run.
void UpdateLatinKeyboardButton(HWND dialog);
void UpdateGreekKeyboardButton(HWND dialog);
