#pragma once
// The /Install mode: the selected package through the Windows Installer (or
// the package itself), then the program the options program left to start.

// Records the installer's exit code as InstallResult in the success section;
// hands over only after a success. Returns the exit code: 0, or the
// installer's failure code.
int RunInstallMode();

// Starts the options program named by cmd in the user's setup.ini (section
// RUN) by its absolute local path with no arguments, waits for it, and writes
// cmd=- afterwards. Returns 0.
int RunPostInstallCommand();
