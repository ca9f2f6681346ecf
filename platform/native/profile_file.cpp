/*
 * Opens a profile file and holds an advisory flock lock on it for the object's life, shared for
 * reading and exclusive for writing. ReadAll and WriteAll work at explicit offsets, so neither
 * depends on the file position.
 */
#include "platform/native/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/utf16.h"

namespace platform::native_profile {

LockedProfileFile::LockedProfileFile(const char16_t* path, ProfileAccess access) {
  const bool write = access == ProfileAccess::Write;
  // Read mode does not create the file, so a missing file leaves the object closed.
  const int fd = ::open(ToNativePath(path).c_str(), write ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC, 0644);
  if (fd < 0) return;
  int locked = 0;
  do {
    // Without LOCK_NB this waits until the lock is granted; a signal only restarts it.
    locked = ::flock(fd, write ? LOCK_EX : LOCK_SH);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

LockedProfileFile::~LockedProfileFile() {
  if (fd_ >= 0) ::close(fd_);  // also releases the lock
}

std::optional<std::string> LockedProfileFile::ReadAll() const {
  std::string bytes;
  char chunk[4096];
  for (off_t at = 0;;) {
    // Reading at explicit offsets from zero takes the whole file wherever the position is.
    const ssize_t got = ::pread(fd_, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
}

bool LockedProfileFile::WriteAll(const std::string& bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  // Cutting to the new size drops any tail of longer old content: 100 old bytes and 90 new leave
  // 90.
  return ::ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0;
}

}  // namespace platform::native_profile
