#pragma once
// Start of every setup process: its setup.ini into the process-wide state, and
// the per-user folder with the paths of the files in it.
#include <windows.h>

#include "setup/ini_section.h"

// Fills g_packageSetupIniPath, g_filename, g_prefixFilename, SetupSectionMap
// and OldVersionList from the setup.ini beside the running program.
void LoadSetupIni();

// Creates the user folder and fills g_resultIniPath, g_probeLogPath and
// g_userSetupIniPath; needs g_filename. 0 once the folder is known, else 1
// (the paths then stay empty).
int InitUserPaths();

// Appends the lines of a whole section. A missing or empty section, one that
// does not fit 10,000 units, or an empty path append nothing.
void ReadIniSection(const WCHAR* path, const WCHAR* section, setup::IniEntryList& entries);
