// Starting programs under test and waiting for them, always with a time-out.
#include "tools/windriver/windriver.h"

#include <utility>

namespace windriver {

// Owns a started process through its handle; a Program can be moved but not copied. Start fills
// the handle and id, and WaitForExit and Kill end the process and clear them. The destructor and
// move assignment both call Kill, so a live program ends when its owner goes away.
Program Program::Start(const std::wstring& exe, const std::wstring& arguments,
                       const std::wstring& folder) {
  std::wstring command = L"\"" + exe + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  Program program;
  // command.data() is passed because CreateProcessW may write into its command line, which
  // therefore must be writable.
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return program;
  }
  // Only the process handle is kept; the thread handle is closed at once.
  CloseHandle(info.hThread);
  program.process_ = info.hProcess;
  program.id_ = info.dwProcessId;
  return program;
}

Program::Program(Program&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Program& Program::operator=(Program&& other) noexcept {
  if (this != &other) {
    Kill();
    process_ = std::exchange(other.process_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Program::~Program() { Kill(); }

bool Program::Running() const {
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit(Milliseconds timeout) {
  if (process_ == nullptr) return std::nullopt;
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    // After a time-out the process is killed and its handle closed, so later calls on this object
    // find it empty.
    Kill();
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

void Program::Kill() {
  if (process_ == nullptr) return;
  // A zero wait that returns WAIT_TIMEOUT means the process still runs; after TerminateProcess, up
  // to five seconds are allowed for it to end.
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
  process_ = nullptr;
  id_ = 0;
}

std::optional<DWORD> RunAndWait(const std::wstring& exe, const std::wstring& arguments,
                                Milliseconds timeout, const std::wstring& folder) {
  Program program = Program::Start(exe, arguments, folder);
  return program.WaitForExit(timeout);
}

}  // namespace windriver
