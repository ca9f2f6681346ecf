// SpellerInit when memory runs out: a program of its own, since it replaces
// the allocation the library makes its session and lists with. The native
// build's leak checker sees anything a failed start leaves behind.
#include <gtest/gtest.h>

#include <new>

#include "engine/speller_exports.h"

namespace {

int nothrowAllocations = 0;
int failingAllocation = -1;  // none

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (nothrowAllocations++ == failingAllocation) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

// The session, then ChangeOnce, ChangeAlways and IgnoreAlways.
constexpr int kInitAllocations = 4;

TEST(GreekInitOutOfMemory, EachFailedAllocationReportsNoMemoryAndWritesNoId) {
  for (int failing = 0; failing < kInitAllocations; ++failing) {
    nothrowAllocations = 0;
    failingAllocation = failing;
    auto* const sentinel = reinterpret_cast<spellsession*>(0x5EC7);
    spellsession* session = sentinel;
    EXPECT_EQ(SpellerInit(&session, nullptr), ErrorNoMemory) << failing;
    EXPECT_EQ(session, sentinel) << failing;
  }
  failingAllocation = -1;
}

TEST(GreekInitOutOfMemory, NextStartSucceedsAfterAFailedOne) {
  nothrowAllocations = 0;
  failingAllocation = 2;
  spellsession* session = nullptr;
  ASSERT_EQ(SpellerInit(&session, nullptr), ErrorNoMemory);
  failingAllocation = -1;
  ASSERT_EQ(SpellerInit(&session, nullptr), ErrorNone);
  EXPECT_EQ(session->dictionaryCount, 3u);
  EXPECT_EQ(SpellerTerminate(session, 0), ErrorNone);
}

}  // namespace
