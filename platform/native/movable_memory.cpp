#include "platform/movable_memory.h"

#include <cstdlib>
#include <cstring>

// Natively a block is plain heap memory; "locked" is simply its address.
namespace platform {

void* AllocLockedBlock(std::size_t bytes) {
  return std::calloc(bytes == 0 ? 1 : bytes, 1);
}

void* AllocUnclearedLockedBlock(std::size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void* ResizeLockedBlock(void* address, std::size_t bytes) {
  return std::realloc(address, bytes == 0 ? 1 : bytes);
}

void FreeLockedBlock(void* address) { std::free(address); }

}  // namespace platform
