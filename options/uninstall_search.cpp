/*
 * Maps an enumeration status and name length to the next step: too-long and empty names are
 * skipped, and any other failure stops.
 */
#include "options/uninstall_search.h"

EnumerationStep NextEnumerationStep(std::int32_t status, std::uint32_t nameLength) {
  if (status == kEnumNameTooLong) return EnumerationStep::SkipEntry;
  if (status != kEnumSuccess) return EnumerationStep::Stop;
  return nameLength == 0 ? EnumerationStep::SkipEntry : EnumerationStep::ReadEntry;
}
