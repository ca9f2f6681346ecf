#pragma once
// The /Install mode: the selected package through the Windows Installer (or
// the package itself), then the program the options program left to start.

// Installs only a SelectedVersion that is a package stem of this setup.ini
// (anything else runs nothing and records 1). Records the installer's exit
// code as InstallResult in the success section; hands over only after a
// success. Returns the exit code: 0, or the installer's failure code.
int RunInstallMode();

// Starts the options program named by cmd in the user's setup.ini (section
// RUN) when its full local path lies under a Program Files folder, by that
// path with no arguments, waits for it, and writes cmd=- afterwards.
// Returns 0.
int RunPostInstallCommand();
