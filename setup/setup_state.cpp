/*
 * Storage for the process-wide setup state. The buffers are zero-filled and the maps empty until
 * LoadSetupIni and InitUserPaths fill them.
 */
#include "setup/setup_state.h"

#include "setup/wide_text.h"

HINSTANCE g_hInstance = nullptr;

// Each command ends with a space so that text the caller appends becomes a separate argument. Each
// also carries its bitness switch, so the started build never chooses the top-level run.
const std::wstring CheckCommandX64 = L"x64\\setup-x64.exe /x64 /Check ";
const std::wstring CheckCommandX86 = L"x86\\setup-x86.exe /x86 /Check ";
const std::wstring InstallCommandX64 = L"x64\\setup-x64.exe /x64 /Install ";
const std::wstring InstallCommandX86 = L"x86\\setup-x86.exe /x86 /Install ";
const std::wstring UninstallCommandX64 = L"x64\\setup-x64.exe /x64 /Uninstall ";
const std::wstring UninstallCommandX86 = L"x86\\setup-x86.exe /x86 /Uninstall ";

setup::IniTextMap SetupSectionMap;
setup::IniEntryList OldVersionList;

WCHAR g_filename[setup::kIniNameCapacity] = {};
WCHAR g_prefixFilename[setup::kIniNameCapacity] = {};
WCHAR g_packageSetupIniPath[setup::kPackageSetupIniCapacity] = {};
WCHAR g_resultIniPath[setup::kUserFileCapacity] = {};
WCHAR g_probeLogPath[setup::kUserFileCapacity] = {};
WCHAR g_userSetupIniPath[setup::kUserFileCapacity] = {};

const WCHAR* SetupText(const char16_t* key) { return setup::Wide(SetupSectionMap[key]); }
