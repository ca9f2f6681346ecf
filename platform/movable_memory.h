#pragma once
// Movable global memory blocks, held locked: GlobalAlloc/GlobalLock and friends
// on Windows, our own equivalent natively. Word lists keep their line index and
// text in such blocks, and the LZMA decoder allocates through them.
#include <cstddef>

namespace platform {

// Allocates a movable block of `bytes` (zeroed) and returns its locked address,
// or null.
void* AllocLockedBlock(std::size_t bytes);

// The same block with its bytes left as they come, for a caller that writes
// every byte at once.
void* AllocUnclearedLockedBlock(std::size_t bytes);

// Unlocks the block, resizes it (it may move) and locks it again. Returns the
// new locked address, or null when the block cannot be resized, in which case
// the block stays as it was and still locked at `address`.
void* ResizeLockedBlock(void* address, std::size_t bytes);

// Unlocks and frees the block whose locked address this is; null is ignored.
void FreeLockedBlock(void* address);

}  // namespace platform
