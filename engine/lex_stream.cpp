/*
 * Adapts a C runtime file holding a LEX archive to the 7z decoder's stream and allocator
 * callbacks. StartLexInStream checks the LEX signature, measures the file and rewinds it. LexRead
 * then passes bytes through, swapping any of the first six for the 7z signature, and keeps its own
 * position, which LexSeek brings back in step with the file. LexAlloc hands out locked movable
 * blocks, each with a spare zero byte, and records them in an optional LexBlockList so blocks the
 * decoder never returns can be freed together.
 */
#include "engine/lex_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "7z.h"
#include "platform/movable_memory.h"

namespace {

constexpr unsigned char kLexSignature[k7zSignatureSize] = {'L', 'E', 'X', 'Q', 'X', 'W'};

// 64-bit offsets: a signed 32-bit one would cut positions in files of 2 GiB
// and more.
bool SeekFile(std::FILE* file, Int64 offset, int origin) {
#ifdef _WIN32
  return _fseeki64(file, offset, origin) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), origin) == 0;
#endif
}

Int64 TellFile(std::FILE* file) {
#ifdef _WIN32
  return _ftelli64(file);
#else
  return ftello(file);
#endif
}

LexInStream* StreamOf(ISeekInStreamPtr stream) { return Z7_CONTAINER_FROM_VTBL(stream, LexInStream, vt); }

const LexAllocator* AllocatorOf(ISzAllocPtr allocator) {
  return Z7_CONTAINER_FROM_VTBL_CONST(allocator, LexAllocator, vt);
}

// The bytes of the signature that fall inside this read become the 7z ones.
void PresentSevenZipSignature(UInt64 position, unsigned char* bytes, size_t count) {
  // A read of 10 bytes at position 4 replaces buffer bytes 0 and 1 with signature bytes 4 and 5. A
  // read at position 6 or later changes nothing.
  for (UInt64 at = position; at < k7zSignatureSize && at < position + count; ++at) {
    bytes[at - position] = k7zSignature[at];
  }
}

}  // namespace

bool StartLexInStream(LexInStream* stream, std::FILE* file) {
  unsigned char signature[k7zSignatureSize] = {};
  if (std::fread(signature, 1, sizeof signature, file) != sizeof signature) return false;
  if (std::memcmp(signature, kLexSignature, sizeof signature) != 0) return false;
  if (!SeekFile(file, 0, SEEK_END)) return false;
  const Int64 size = TellFile(file);
  // The size is measured before rewinding, so the decoder starts at byte 0 with position 0.
  if (size < 0 || !SeekFile(file, 0, SEEK_SET)) return false;
  stream->vt.Read = LexRead;
  stream->vt.Seek = LexSeek;
  stream->file = file;
  stream->position = 0;
  stream->size = static_cast<UInt64>(size);
  return true;
}

SRes LexRead(ISeekInStreamPtr stream, void* buffer, size_t* size) {
  LexInStream* self = StreamOf(stream);
  // A request for zero bytes skips fread. Position advances only by the count actually read.
  const size_t count = *size == 0 ? 0 : std::fread(buffer, 1, *size, self->file);
  PresentSevenZipSignature(self->position, static_cast<unsigned char*>(buffer), count);
  self->position += count;
  *size = count;
  return SZ_OK;
}

SRes LexSeek(ISeekInStreamPtr stream, Int64* position, ESzSeek origin) {
  LexInStream* self = StreamOf(stream);
  Int64 offset = *position;
  int whence = SEEK_SET;
  if (origin == SZ_SEEK_CUR) {
    const Int64 here = static_cast<Int64>(self->position);
    // Refuses a forward move whose sum would overflow Int64.
    if (offset > 0 && here > std::numeric_limits<Int64>::max() - offset) return SZ_ERROR_PARAM;
    offset += here;
  } else if (origin == SZ_SEEK_END) {
    whence = SEEK_END;
  } else if (origin != SZ_SEEK_SET) {
    return SZ_ERROR_PARAM;
  }
  // A negative target from the start is refused before seeking. A negative offset from the end is
  // left to the C runtime.
  if ((whence == SEEK_SET && offset < 0) || !SeekFile(self->file, offset, whence)) return SZ_ERROR_PARAM;
  const Int64 reached = TellFile(self->file);
  if (reached < 0) return SZ_ERROR_PARAM;
  self->position = static_cast<UInt64>(reached);
  *position = reached;
  return SZ_OK;
}

bool LexBlockList::Remember(void* block) noexcept {
  try {
    live_.push_back(block);
    return true;
  } catch (...) {
    return false;
  }
}

void LexBlockList::Forget(void* block) noexcept {
  // The order of the list does not matter, so the found slot takes the last block and the list
  // shrinks without shifting. An unknown block is ignored.
  const auto found = std::find(live_.begin(), live_.end(), block);
  if (found == live_.end()) return;
  *found = live_.back();
  live_.pop_back();
}

void LexBlockList::FreeAll() noexcept {
  for (void* block : live_) platform::FreeLockedBlock(block);
  live_.clear();
}

LexAllocator MakeLexAllocator(size_t largestBlock, LexBlockList* blocks) {
  return LexAllocator{{LexAlloc, LexFree}, largestBlock, blocks};
}

void* LexAlloc(ISzAllocPtr allocator, size_t size) {
  const LexAllocator* self = AllocatorOf(allocator);
  if (size == 0 || size > self->largestBlock) return nullptr;
  // The decoder writes every byte it asks for; only the spare one is set here.
  auto* block = static_cast<unsigned char*>(platform::AllocUnclearedLockedBlock(size + 1));
  if (!block) return nullptr;
  block[size] = 0;
  // A block that could not be recorded would escape FreeAll, so it is freed and refused.
  if (self->blocks && !self->blocks->Remember(block)) {
    platform::FreeLockedBlock(block);
    return nullptr;
  }
  return block;
}

void LexFree(ISzAllocPtr allocator, void* address) {
  if (!address) return;
  const LexAllocator* self = AllocatorOf(allocator);
  if (self->blocks) self->blocks->Forget(address);
  platform::FreeLockedBlock(address);
}
