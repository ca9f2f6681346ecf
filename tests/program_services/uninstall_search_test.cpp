/*
 * Checks how NextEnumerationStep turns one sub-key enumeration status and name length into the
 * next step. A named sub-key is read, and a nameless one or one whose name is too long for the
 * buffer is skipped. The end of the list or any other failure stops the search.
 */
#include "program_services/uninstall_search.h"

#include <gtest/gtest.h>

namespace {

TEST(NextEnumerationStep, OnlyTheEndOrAFailureStopsTheSearch) {
  constexpr std::int32_t kAccessDenied = 5;   // ERROR_ACCESS_DENIED
  constexpr std::int32_t kInvalidHandle = 6;  // ERROR_INVALID_HANDLE
  constexpr std::int32_t kKeyDeleted = 1018;  // ERROR_KEY_DELETED: fails at every index
  struct Case {
    const char* name;
    std::int32_t status;
    std::uint32_t nameLength;
    EnumerationStep step;
  };
  const Case cases[] = {
      {"a named sub-key", kEnumSuccess, 38, EnumerationStep::ReadEntry},
      {"a sub-key without a name", kEnumSuccess, 0, EnumerationStep::SkipEntry},
      {"a name too long for the buffer", kEnumNameTooLong, 1024, EnumerationStep::SkipEntry},
      {"no more sub-keys", kEnumNoMoreItems, 0, EnumerationStep::Stop},
      {"key deleted while enumerated", kKeyDeleted, 1024, EnumerationStep::Stop},
      {"access denied", kAccessDenied, 1024, EnumerationStep::Stop},
      {"handle no longer valid", kInvalidHandle, 1024, EnumerationStep::Stop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextEnumerationStep(c.status, c.nameLength), c.step) << c.name;
  }
}

}  // namespace
