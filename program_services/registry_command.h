#pragma once
// Starts a command built from registry text (an UninstallString), its
// program taken only from where the command's own text places it.
#include <windows.h>

#include <optional>
#include <string>

// Runs the command behind the hidden console and waits, dispatching posted
// messages: a program named without a folder from the system folder only,
// one named by an absolute path as written. Its exit code, or nothing when no
// program was started (a bare name the system folder does not hold, a
// relative path, a program that cannot be started).
std::optional<DWORD> RunRegistryCommandHidden(std::wstring command);
