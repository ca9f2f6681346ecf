#pragma once
// File services for the word lists: byte streams for reading LEX archives and
// user dictionaries, the writers' lock of a user dictionary, and the safe
// replacement of its content.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Opens a file by its UTF-16 path with a C runtime mode ("rb", "r"). Readers do
// not deny other readers or writers. A file that another handle holds without
// sharing (as a writer moving a file over it does for a moment) is tried
// again for up to a second. Null when it cannot be opened.
std::FILE* OpenFile(const char16_t* path, const char* mode);

// True when the path names an existing file (not a folder).
bool FileExists(const char16_t* path);

enum class ReplaceResult { Replaced, Missing, Failed };

// Replaces the whole content of an existing file: the bytes are written beside
// it under a name no other writer uses (process id and a counter) and then
// moved over it, so a failure at any step leaves the old file as it was and
// two writers never share a half-written file. A file that does not exist is
// not created (Missing). A move that a reader's open handle blocks is retried
// for a few seconds.
ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size);

// Creates a new file with exactly these bytes; false when it exists already or
// cannot be written.
bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size);

// The lock that the writers of one file take in turn, across threads and
// processes: a lock file beside it ("<path>.lock") that one writer at a time
// holds and that goes when it is released. The file itself stays open to
// readers and can be moved over while the lock is held. Waits up to thirty
// seconds for another writer, then gives up (Held() false).
class WriterLock {
 public:
  explicit WriterLock(const char16_t* path);
  ~WriterLock();
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  bool Held() const { return handle_ != kNoHandle; }

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::u16string lockPath_;
  std::intptr_t handle_ = kNoHandle;
};

}  // namespace platform
