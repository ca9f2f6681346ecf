#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/native/read_faults.h"
#include "platform/utf16.h"

namespace platform {
namespace {

// A writer that gives up loses its session's words unless the host tries
// again, so it waits out even a very busy machine.
constexpr auto kLockPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr int kTemporaryNameTries = 16;

bool WriteAll(int fd, const void* bytes, std::size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = ::write(fd, next, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

enum class NewFile { Written, Exists, Failed };

NewFile WriteNewFile(const std::string& path, const void* bytes, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? NewFile::Exists : NewFile::Failed;
  const bool written = WriteAll(fd, bytes, size) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!(written && closed)) ::unlink(path.c_str());
  return written && closed ? NewFile::Written : NewFile::Failed;
}

// Beside the target, under a name of this process and a counter: another
// writer, in this process or another, never opens the same temporary file.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tavelquin-new";
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// flock, not fcntl: two opens of the lock file in one process exclude each
// other too, as two sessions of one library must. A lock taken on a lock file
// that its holder has just removed is no lock: try again on the new one.
int TakeLock(const std::string& lockPath) {
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;  // no other writer makes this pass
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, lockPath)) return fd;
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace

std::FILE* OpenFile(const char16_t* path, const char* mode) {
  const std::string nativePath = ToNativePath(path);
  if (std::FILE* faulty = native_faults::OpenWithFault(nativePath, mode)) return faulty;
  return std::fopen(nativePath.c_str(), mode);
}

bool FileExists(const char16_t* path) {
  struct stat info {};
  return ::stat(ToNativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size) {
  if (!FileExists(path)) return ReplaceResult::Missing;
  const std::string target = ToNativePath(path);
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::string temporary = TemporaryName(target);
    const NewFile made = WriteNewFile(temporary, bytes, size);
    if (made == NewFile::Exists) continue;  // left by a writer that died
    if (made == NewFile::Failed) return ReplaceResult::Failed;
    if (::rename(temporary.c_str(), target.c_str()) == 0) return ReplaceResult::Replaced;
    ::unlink(temporary.c_str());
    return ReplaceResult::Failed;
  }
  return ReplaceResult::Failed;
}

bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size) {
  return WriteNewFile(ToNativePath(path), bytes, size) == NewFile::Written;
}

WriterLock::WriterLock(const char16_t* path) : lockPath_(std::u16string(path) + u".lock") {
  handle_ = TakeLock(ToNativePath(lockPath_.c_str()));
}

WriterLock::~WriterLock() {
  if (!Held()) return;
  // Removed while still held, so that no writer can lock the old file after.
  ::unlink(ToNativePath(lockPath_.c_str()).c_str());
  ::close(static_cast<int>(handle_));
}

}  // namespace platform
