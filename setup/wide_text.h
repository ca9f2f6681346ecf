#pragma once
// Crossing between the portable UTF-16 text (char16_t) and the Windows calls
// (WCHAR): the same 16-bit units, so views and copies need no conversion.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/utf16.h"

namespace setup {

inline std::u16string_view Text16(const WCHAR* text) { return reinterpret_cast<const char16_t*>(text); }

inline std::u16string_view Text16(const WCHAR* text, std::size_t length) {
  return {reinterpret_cast<const char16_t*>(text), length};
}

inline const WCHAR* Wide(const std::u16string& text) { return platform::AsWide(text.c_str()); }

inline std::wstring WideString(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// Copies a text that is known to fit (the path builders check) into a buffer.
template <std::size_t N>
void CopyInto(WCHAR (&buffer)[N], std::u16string_view text) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), length, buffer);
  buffer[length] = 0;
}

}  // namespace setup
