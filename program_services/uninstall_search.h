#pragma once
// What the search of the Uninstall key does with one answer of the sub-key
// enumeration. A key that fails (deleted while it is enumerated, for one) fails
// the same way at every further index, so going on would never end.
#include <cstdint>

// The enumeration's status codes that matter, as the platform numbers them.
inline constexpr std::int32_t kEnumSuccess = 0;        // ERROR_SUCCESS
inline constexpr std::int32_t kEnumNameTooLong = 234;  // ERROR_MORE_DATA
inline constexpr std::int32_t kEnumNoMoreItems = 259;  // ERROR_NO_MORE_ITEMS

enum class EnumerationStep { ReadEntry, SkipEntry, Stop };

// A sub-key with a name is read; one without a name, or whose name does not
// fit the buffer, is passed over; every other status ends the search.
EnumerationStep NextEnumerationStep(std::int32_t status, std::uint32_t nameLength);
