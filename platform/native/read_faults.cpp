/*
 * Holds at most one read fault, a path and a byte count, under a mutex. OpenWithFault opens the
 * real file and wraps it in a fopencookie stream whose read function passes bytes through until
 * the count is spent and then fails with EIO.
 */
#include "platform/native/read_faults.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

namespace platform::native_faults {
namespace {

struct Fault {
  std::string path;
  std::size_t bytes;
};

std::mutex faultMutex;
// Setting a fault replaces any earlier one.
std::optional<Fault> fault;

struct FaultyStream {
  std::FILE* file;
  std::size_t left;  // bytes still readable before the failure
};

ssize_t ReadUntilFault(void* cookie, char* buffer, std::size_t size) {
  auto* stream = static_cast<FaultyStream*>(cookie);
  if (stream->left == 0) {
    errno = EIO;
    return -1;
  }
  // Reads are capped at what is left: with 10 left a request of 4096 gives 10 and the next call
  // fails.
  const std::size_t got = std::fread(buffer, 1, size < stream->left ? size : stream->left, stream->file);
  stream->left -= got;
  return static_cast<ssize_t>(got);
}

int CloseStream(void* cookie) {
  auto* stream = static_cast<FaultyStream*>(cookie);
  const int closed = std::fclose(stream->file);
  delete stream;
  return closed;
}

}  // namespace

void FailReadsAfter(const std::string& nativePath, std::size_t bytes) {
  std::lock_guard lock(faultMutex);
  fault = Fault{nativePath, bytes};
}

void ClearReadFaults() {
  std::lock_guard lock(faultMutex);
  fault.reset();
}

std::FILE* OpenWithFault(const std::string& nativePath, const char* mode) {
  std::size_t bytes = 0;
  {
    std::lock_guard lock(faultMutex);
    // Only modes containing 'r' and the exact same path string are matched; null sends the caller
    // to a plain fopen.
    if (!fault || fault->path != nativePath || std::strchr(mode, 'r') == nullptr) return nullptr;
    bytes = fault->bytes;
  }
  std::FILE* file = std::fopen(nativePath.c_str(), mode);
  if (!file) return nullptr;
  // The stream owns this state, and CloseStream frees it when the stream is closed.
  auto* stream = new FaultyStream{file, bytes};
  std::FILE* faulty = fopencookie(stream, mode, {ReadUntilFault, nullptr, nullptr, CloseStream});
  // On failure the real file is closed and the state freed here.
  if (!faulty) CloseStream(stream);
  return faulty;
}

}  // namespace platform::native_faults
