#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/utf16.h"

namespace platform {

std::FILE* OpenFile(const char16_t* path, const char* mode) {
  return std::fopen(ToNativePath(path).c_str(), mode);
}

bool FileExists(const char16_t* path) {
  struct stat info {};
  return ::stat(ToNativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

static bool WriteAll(int fd, const void* bytes, std::size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = ::write(fd, next, size);
    if (written <= 0) return false;
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

static bool WriteNewFile(const std::string& path, const void* bytes, std::size_t size, int flags) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | flags, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes, size) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!(written && closed)) ::unlink(path.c_str());
  return written && closed;
}

ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size) {
  if (!FileExists(path)) return ReplaceResult::Missing;
  const std::string target = ToNativePath(path);
  const std::string temporary = target + ".tavelquin-new";
  if (!WriteNewFile(temporary, bytes, size, O_TRUNC)) return ReplaceResult::Failed;
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return ReplaceResult::Failed;
  }
  return ReplaceResult::Replaced;
}

bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size) {
  return WriteNewFile(ToNativePath(path), bytes, size, O_EXCL);
}

}  // namespace platform
