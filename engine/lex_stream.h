#pragma once
// What the LZMA SDK's 7z decoder reads a LEX archive through: a stream over a
// C runtime file that shows the decoder the 7z signature in the place of the
// LEX signature, and allocators of movable blocks. Plain callbacks with the
// SDK's result codes; nothing here throws.
#include <cstddef>
#include <cstdio>
#include <vector>

#include "7zTypes.h"

struct LexInStream {
  ISeekInStream vt;
  std::FILE* file;
  UInt64 position;  // of the next byte LexRead reads
  UInt64 size;      // of the whole file
};

// Sets the stream up over an open file at its start. False, leaving the file
// to the caller, unless the file begins with "LEXQXW": an archive with the 7z
// signature itself, or any other first six bytes, is not a LEX archive.
bool StartLexInStream(LexInStream* stream, std::FILE* file);

// Reads up to *size bytes at the current position; *size becomes the count
// read. Always SZ_OK: a short count is what tells the decoder the data ended.
SRes LexRead(ISeekInStreamPtr stream, void* buffer, size_t* size);

// Moves to *position bytes from the start, the current position or the end,
// with 64-bit offsets; *position becomes the new position from the start.
SRes LexSeek(ISeekInStreamPtr stream, Int64* position, ESzSeek origin);

// The blocks an allocator has handed out and not had back. The decoder can
// lose a block on a damaged header database (a property given twice), so what
// is left when a load ends is freed here.
class LexBlockList {
 public:
  LexBlockList() = default;
  ~LexBlockList() { FreeAll(); }
  LexBlockList(const LexBlockList&) = delete;
  LexBlockList& operator=(const LexBlockList&) = delete;

  bool Remember(void* block) noexcept;
  // Takes the block off the list, as when it becomes the caller's.
  void Forget(void* block) noexcept;
  void FreeAll() noexcept;

 private:
  std::vector<void*> live_;
};

struct LexAllocator {
  ISzAlloc vt;
  size_t largestBlock;   // larger requests are refused
  LexBlockList* blocks;  // where blocks are remembered, or null
};

// Movable blocks (platform/movable_memory.h), each refused beyond largestBlock
// so a hostile archive cannot make the decoder ask for what its size does not
// justify.
LexAllocator MakeLexAllocator(size_t largestBlock, LexBlockList* blocks = nullptr);

// Null for size 0 or beyond the limit; else a movable block, locked, left
// uncleared (the decoder fills what it asks for), with one spare zero byte
// after the size asked for, so the lexicon text block always ends in a zero.
void* LexAlloc(ISzAllocPtr allocator, size_t size);

// Unlocks and frees the block the address belongs to; null is ignored.
void LexFree(ISzAllocPtr allocator, void* address);
