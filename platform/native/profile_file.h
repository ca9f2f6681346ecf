#pragma once
// A profile file opened under an advisory lock, so that each read sees a whole
// file and each read-modify-write is one step, across threads and processes
// (the Windows profile calls give writers the same guarantee).
#include <optional>
#include <string>

namespace platform::native_profile {

enum class ProfileAccess { Read, Write };

class LockedProfileFile {
 public:
  // Read: an existing file, shared lock. Write: created when missing (never
  // its folder), exclusive lock.
  LockedProfileFile(const char16_t* path, ProfileAccess access);
  ~LockedProfileFile();
  LockedProfileFile(const LockedProfileFile&) = delete;
  LockedProfileFile& operator=(const LockedProfileFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  std::optional<std::string> ReadAll() const;
  // Replaces the whole content.
  bool WriteAll(const std::string& bytes) const;

 private:
  int fd_ = -1;
};

}  // namespace platform::native_profile
