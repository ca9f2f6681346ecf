/*
 * Thin wrappers over the Win32 private-profile calls: each converts its char16_t text with AsWide
 * and reads or writes one key of one section in the profile file at path.
 */
#include "platform/profile.h"

#include <windows.h>

#include "platform/utf16.h"

namespace platform {

std::uint32_t ReadProfileInt(const char16_t* path, const char16_t* section, const char16_t* key,
                             std::int32_t fallback) {
  // A missing key gives the fallback, and the API's unsigned result means a fallback of -1 comes
  // back as 4294967295.
  return GetPrivateProfileIntW(AsWide(section), AsWide(key), fallback, AsWide(path));
}

std::size_t ReadProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                              const char16_t* fallback, char16_t* out, std::size_t capacity) {
  // A zero capacity returns 0 without calling the platform, which could not store even a
  // terminator.
  if (capacity == 0) return 0;
  // Returns the units copied without the terminator; a longer value is cut to capacity - 1 units.
  return GetPrivateProfileStringW(AsWide(section), AsWide(key), AsWide(fallback), AsWide(out),
                                  static_cast<DWORD>(capacity), AsWide(path));
}

bool WriteProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                        const char16_t* value) {
  return WritePrivateProfileStringW(AsWide(section), AsWide(key), AsWide(value), AsWide(path)) != 0;
}

}  // namespace platform
