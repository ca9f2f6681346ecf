#include "platform/files.h"

#include <windows.h>
#include <share.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/utf16.h"

namespace platform {
namespace {

constexpr DWORD kPatienceMs = 5000;
// A writer that gives up loses its session's words unless the host tries
// again, so it waits out even a very busy machine.
constexpr DWORD kLockPatienceMs = 30000;
constexpr DWORD kReaderPatienceMs = 1000;
constexpr DWORD kPollIntervalMs = 2;
constexpr int kTemporaryNameTries = 16;

bool WriteAll(HANDLE file, const void* bytes, std::size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(file, next, chunk, &written, nullptr) || written != chunk) return false;
    next += chunk;
    size -= chunk;
  }
  return true;
}

enum class NewFile { Written, Exists, Failed };

NewFile WriteNewFile(const std::u16string& path, const void* bytes, std::size_t size) {
  HANDLE file = CreateFileW(AsWide(path.c_str()), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS ? NewFile::Exists : NewFile::Failed;
  const bool written = WriteAll(file, bytes, size) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file);
  if (!(written && closed)) DeleteFileW(AsWide(path.c_str()));
  return written && closed ? NewFile::Written : NewFile::Failed;
}

// Beside the target, under a name of this process and a counter: another
// writer, in this process or another, never opens the same temporary file.
std::u16string TemporaryName(const std::u16string& target) {
  static std::atomic<unsigned> counter{0};
  const std::string tail = "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) +
                           ".tavelquin-new";
  return target + std::u16string(tail.begin(), tail.end());
}

// Another process's handle (a reader without delete sharing, or the previous
// writer's lock file going away) makes these fail for a moment.
bool IsPassing(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED; }

template <typename Attempt>
bool RetryWhilePassing(Attempt attempt, DWORD patienceMs = kPatienceMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (attempt()) return true;
    if (!IsPassing(GetLastError()) || GetTickCount() - start >= patienceMs) return false;
    Sleep(kPollIntervalMs);
  }
}

bool MoveOver(const std::u16string& from, const std::u16string& to) {
  return RetryWhilePassing([&] {
    return MoveFileExW(AsWide(from.c_str()), AsWide(to.c_str()), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  });
}

}  // namespace

// A file being moved over by a writer cannot be opened for that moment: a
// reader tries again for up to a second.
std::FILE* OpenFile(const char16_t* path, const char* mode) {
  wchar_t wideMode[8] = {};
  for (int i = 0; i < 7 && mode[i]; ++i) wideMode[i] = static_cast<wchar_t>(mode[i]);
  std::FILE* file = nullptr;
  RetryWhilePassing(
      [&] {
        file = _wfsopen(reinterpret_cast<const wchar_t*>(path), wideMode, _SH_DENYNO);
        return file != nullptr;
      },
      kReaderPatienceMs);
  return file;
}

bool FileExists(const char16_t* path) {
  const DWORD attributes = GetFileAttributesW(AsWide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size) {
  if (!FileExists(path)) return ReplaceResult::Missing;
  const std::u16string target(path);
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::u16string temporary = TemporaryName(target);
    const NewFile made = WriteNewFile(temporary, bytes, size);
    if (made == NewFile::Exists) continue;  // left by a writer that died
    if (made == NewFile::Failed) return ReplaceResult::Failed;
    if (MoveOver(temporary, target)) return ReplaceResult::Replaced;
    DeleteFileW(AsWide(temporary.c_str()));
    return ReplaceResult::Failed;
  }
  return ReplaceResult::Failed;
}

bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size) {
  return WriteNewFile(std::u16string(path), bytes, size) == NewFile::Written;
}

// The lock is a file of its own rather than the dictionary opened without
// sharing: a file held open without delete sharing cannot be moved over, so
// the writer could not replace the dictionary while holding it. No sharing
// keeps every other writer out; delete-on-close removes it when the writer
// releases it or its process ends.
WriterLock::WriterLock(const char16_t* path) : lockPath_(std::u16string(path) + u".lock") {
  HANDLE lock = INVALID_HANDLE_VALUE;
  RetryWhilePassing([&] {
    lock = CreateFileW(AsWide(lockPath_.c_str()), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return lock != INVALID_HANDLE_VALUE;
  }, kLockPatienceMs);
  handle_ = reinterpret_cast<std::intptr_t>(lock);
}

WriterLock::~WriterLock() {
  if (Held()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace platform
