#include "platform/profile.h"

// Placeholder until the native INI implementation lands: every key is missing.
namespace platform {

std::uint32_t ReadProfileInt(const char16_t*, const char16_t*, const char16_t*, std::int32_t fallback) {
  return static_cast<std::uint32_t>(fallback);
}

std::size_t ReadProfileString(const char16_t*, const char16_t*, const char16_t*, const char16_t* fallback,
                              char16_t* out, std::size_t capacity) {
  if (capacity == 0) return 0;
  std::size_t n = 0;
  while (fallback && fallback[n] && n + 1 < capacity) { out[n] = fallback[n]; ++n; }
  out[n] = 0;
  return n;
}

bool WriteProfileString(const char16_t*, const char16_t*, const char16_t*, const char16_t*) { return false; }

}  // namespace platform
