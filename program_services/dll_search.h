#pragma once
// The first step of each program's start: DLLs that the process or a system
// DLL loads later by name come from the system folder only. Setup is started
// from a download folder, where any program can place a DLL under a system
// DLL's name, and runs elevated.

// False where the platform cannot restrict the search (a system without
// SetDefaultDllDirectories); the search then stays as it was.
bool RestrictDllSearchToSystemFolder();
