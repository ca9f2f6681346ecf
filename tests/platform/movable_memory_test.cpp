/*
 * Checks three things: AllocLockedBlock returns zero-filled memory, ResizeLockedBlock keeps the
 * leading 11 bytes when growing to 4096 and shrinking back to 11, and FreeLockedBlock accepts a
 * null pointer.
 */
#include "platform/movable_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MovableMemory, ResizeKeepsContentAndFreeAcceptsNull) {
  auto* block = static_cast<unsigned char*>(platform::AllocLockedBlock(16));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(block[i], 0);
  std::memcpy(block, "#LID 1142\r\n", 11);
  // The block may move on resize, so the returned pointer replaces the old one each time.
  block = static_cast<unsigned char*>(platform::ResizeLockedBlock(block, 4096));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "#LID 1142\r\n", 11), 0);
  block = static_cast<unsigned char*>(platform::ResizeLockedBlock(block, 11));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "#LID 1142\r\n", 11), 0);
  platform::FreeLockedBlock(block);
  platform::FreeLockedBlock(nullptr);
}

}  // namespace
