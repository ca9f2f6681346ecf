/*
 * Maps one status and name length of a registry sub-key enumeration to read, skip or stop; on
 * Windows the static_assert ties the constants to the platform's error codes.
 */
#include "program_services/uninstall_search.h"

#ifdef _WIN32
#include <windows.h>

static_assert(kEnumSuccess == ERROR_SUCCESS && kEnumNameTooLong == ERROR_MORE_DATA &&
              kEnumNoMoreItems == ERROR_NO_MORE_ITEMS);
#endif

EnumerationStep NextEnumerationStep(std::int32_t status, std::uint32_t nameLength) {
  // Tested before success, so a name too long for the buffer skips that entry instead of stopping.
  if (status == kEnumNameTooLong) return EnumerationStep::SkipEntry;
  if (status != kEnumSuccess) return EnumerationStep::Stop;
  return nameLength == 0 ? EnumerationStep::SkipEntry : EnumerationStep::ReadEntry;
}
