#pragma once
// Process-wide state of every setup process: what its own setup.ini says, the
// command lines of the builds it starts, and the paths of the per-user files.
// Filled by LoadSetupIni and InitUserPaths first thing in every mode.
#include <windows.h>

#include <string>

#include "setup/ini_section.h"
#include "setup/setup_paths.h"

extern HINSTANCE g_hInstance;

// Relative to the current directory, which holds the folders x64 and x86.
extern const std::wstring CheckCommandX64;
extern const std::wstring CheckCommandX86;
extern const std::wstring InstallCommandX64;
extern const std::wstring InstallCommandX86;
extern const std::wstring UninstallCommandX64;
extern const std::wstring UninstallCommandX86;

// The Setup section by exact key (first of duplicate keys), and the OldVersions
// section in line order.
extern setup::IniTextMap SetupSectionMap;
extern setup::IniEntryList OldVersionList;

extern WCHAR g_filename[setup::kIniNameCapacity];
extern WCHAR g_prefixFilename[setup::kIniNameCapacity];
extern WCHAR g_packageSetupIniPath[setup::kPackageSetupIniCapacity];
// Empty when the user folder or the path cannot be had whole.
extern WCHAR g_resultIniPath[setup::kUserFileCapacity];
extern WCHAR g_probeLogPath[setup::kUserFileCapacity];
extern WCHAR g_userSetupIniPath[setup::kUserFileCapacity];

// The Setup-section text of `key`, "" when absent.
const WCHAR* SetupText(const char16_t* key);
