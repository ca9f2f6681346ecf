/*
 * Starts a command line with CreateProcessW and waits for the process to end, either blocking
 * outright or while dispatching posted messages. Both paths then read the exit code and close the
 * process and thread handles. The hidden-console runners first give this process a console and
 * hide it, so a console child started with default flags shares that hidden console.
 */
#include "program_services/process_runners.h"

#include <utility>

namespace {

STARTUPINFOW StartupRecord(WORD showCommand) {
  STARTUPINFOW startup{};
  // cb must hold the record's size for CreateProcessW to accept it.
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = showCommand;
  return startup;
}

bool StartProcess(const wchar_t* program, wchar_t* command, WORD showCommand, PROCESS_INFORMATION& process) {
  STARTUPINFOW startup = StartupRecord(showCommand);
  // Cleared first so a failed start leaves null handles.
  process = PROCESS_INFORMATION{};
  // command must be writable, as CreateProcessW may alter its buffer; no handles are inherited and
  // the child gets this process's environment and current directory.
  return CreateProcessW(program, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) != 0;
}

void HideConsole() {
  (void)AllocConsole();  // a process that already has one keeps it
  const HWND console = GetConsoleWindow();
  if (console != nullptr) {
    ShowWindow(console, SW_HIDE);
  }
}

// A quit message taken from the queue while waiting, to be posted again.
struct HeldQuit {
  bool taken = false;
  int exitCode = 0;
};

void DispatchPostedMessages(HeldQuit& quit) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit.taken = true;
      quit.exitCode = static_cast<int>(message.wParam);
      // The quit is held instead of ending the wait; when several arrive, the last one's exit code
      // is kept.
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void WaitDispatchingPostedMessages(HANDLE process) {
  HeldQuit quit;
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLPOSTMESSAGE);
    // A failed wait also ends the loop, so it cannot spin.
    if (woken == WAIT_FAILED || woken == WAIT_OBJECT_0) {
      break;
    }
    DispatchPostedMessages(quit);
  }
  if (quit.taken) {
    // Posted again only after the wait, so the caller's own message loop still sees it.
    PostQuitMessage(quit.exitCode);
  }
}

DWORD ExitCodeClosingHandles(const PROCESS_INFORMATION& process) {
  // 1 stays the result when GetExitCodeProcess fails.
  DWORD exitCode = 1;
  (void)GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return exitCode;
}

}  // namespace

int RunProgramAndWait(std::wstring command, int showCommand) {
  // Any exit code counts: 0 whenever the process started, 1 only when it could not.
  return RunProgramAndWaitForExitCode(nullptr, std::move(command), showCommand) ? 0 : 1;
}

std::optional<DWORD> RunProgramAndWaitForExitCode(const wchar_t* program, std::wstring command, int showCommand) {
  PROCESS_INFORMATION process;
  if (!StartProcess(program, command.data(), static_cast<WORD>(showCommand), process)) {
    return std::nullopt;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  return ExitCodeClosingHandles(process);
}

// Here a failed start and an exit code of 1 both give 1.
DWORD RunHiddenConsoleAndWait(wchar_t* command) { return RunHiddenConsoleProgramAndWait(nullptr, command).value_or(1); }

std::optional<DWORD> RunHiddenConsoleProgramAndWait(const wchar_t* program, wchar_t* command) {
  HideConsole();
  PROCESS_INFORMATION process;
  if (!StartProcess(program, command, SW_HIDE, process)) {
    return std::nullopt;
  }
  WaitDispatchingPostedMessages(process.hProcess);
  return ExitCodeClosingHandles(process);
}
