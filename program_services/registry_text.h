#pragma once
// Reads a registry value as text so that it always ends inside the caller's
// buffer: RegQueryValueExW adds no terminator of its own.
#include <windows.h>

#include <cstddef>

// True when the value is text (REG_SZ or REG_EXPAND_SZ, taken as stored, not
// expanded) and fits the buffer with its terminator. A missing value, a value
// of another type, or one that needs more than `capacity` units counts as
// absent: false, and the buffer holds the empty text.
bool ReadRegistryText(HKEY key, const wchar_t* valueName, wchar_t* buffer, std::size_t capacity);

template <std::size_t N>
bool ReadRegistryText(HKEY key, const wchar_t* valueName, wchar_t (&buffer)[N]) {
  return ReadRegistryText(key, valueName, buffer, N);
}

// The same, whatever the value's type: its bytes taken as UTF-16 text up to
// the first zero. Only a missing value or one that does not fit is absent.
bool ReadRegistryValueText(HKEY key, const wchar_t* valueName, wchar_t* buffer, std::size_t capacity);
