/*
 * Hands out zero-filled or uncleared movable global memory blocks that stay locked for their whole
 * life, so callers hold a plain address instead of a handle. GlobalHandle turns that address back
 * into the handle for resizing and freeing, so each address given to those two calls must come
 * from one of the allocators here.
 */
#include "platform/movable_memory.h"

#include <windows.h>

namespace platform {

namespace {

void* AllocAndLock(UINT flags, std::size_t bytes) {
  HGLOBAL block = GlobalAlloc(flags, bytes);
  if (!block) return nullptr;
  void* address = GlobalLock(block);
  // A failed lock frees the block, so a null result leaves nothing allocated.
  if (!address) GlobalFree(block);
  return address;
}

}  // namespace

void* AllocLockedBlock(std::size_t bytes) { return AllocAndLock(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes); }

void* AllocUnclearedLockedBlock(std::size_t bytes) { return AllocAndLock(GMEM_MOVEABLE, bytes); }

void* ResizeLockedBlock(void* address, std::size_t bytes) {
  HGLOBAL block = GlobalHandle(address);
  if (!block) return nullptr;
  // Unlocked so the block may move; on success the caller must use the returned address in place
  // of the old one.
  GlobalUnlock(block);
  HGLOBAL resized = GlobalReAlloc(block, bytes, GMEM_MOVEABLE);
  if (!resized) {
    (void)GlobalLock(block);  // keep the caller's address valid
    return nullptr;
  }
  return GlobalLock(resized);
}

void FreeLockedBlock(void* address) {
  if (!address) return;
  HGLOBAL block = GlobalHandle(address);
  if (!block) return;
  GlobalUnlock(block);
  GlobalFree(block);
}

}  // namespace platform
