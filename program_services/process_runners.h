#pragma once
// Start a command line and wait for it to end. Each runner comes in two
// forms: the command's first token names the program (CreateProcessW with no
// application name, which searches folders for a bare name), or the program is
// named apart by its full path, so that no folder is searched.
#include <windows.h>

#include <optional>
#include <string>

// Starts the command with the given show state for its first window and
// blocks, handling no window messages, until it ends. 0 once it has run,
// 1 when it cannot be started.
int RunProgramAndWait(std::wstring command, int showCommand);

// The same, with the program named apart from the command line (nullptr: its
// first token names it), so that no folder is searched for it. The program's
// exit code, or nothing when it cannot be started.
std::optional<DWORD> RunProgramAndWaitForExitCode(const wchar_t* program, std::wstring command, int showCommand);

// Starts the command behind the process's hidden console (made and hidden
// on the first call) and dispatches the messages posted to this thread
// until it ends. A WM_QUIT taken meanwhile is posted again once the wait is
// over, so the caller's message loop still ends. Returns the exit code, or 1
// when the program cannot be started. `command` must be writable.
DWORD RunHiddenConsoleAndWait(wchar_t* command);

// The same, with the program named apart from the command line (nullptr:
// its first token names it), so that no folder is searched for it. Nothing
// when the program cannot be started, to tell that from an exit code of 1.
std::optional<DWORD> RunHiddenConsoleProgramAndWait(const wchar_t* program, wchar_t* command);
