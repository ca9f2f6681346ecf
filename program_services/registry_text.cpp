/*
 * Reads a registry value into a caller's buffer so that it ends with a terminator inside it, or
 * empties the buffer and reports false. Both public reads share ReadTerminated, differing only in
 * whether the value's type must be REG_SZ or REG_EXPAND_SZ.
 */
#include "program_services/registry_text.h"

namespace {

enum class Types { TextOnly, Any };

bool ReadTerminated(HKEY key, const wchar_t* valueName, wchar_t* buffer, std::size_t capacity, Types types) {
  if (capacity == 0) {
    return false;
  }
  // Emptied before the query, so every failing path below leaves empty text.
  buffer[0] = L'\0';
  DWORD type = REG_NONE;
  // A capacity of 260 units offers 520 bytes.
  DWORD bytes = static_cast<DWORD>(capacity * sizeof(wchar_t));
  const LONG status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
  // An odd trailing byte is dropped by this division.
  const std::size_t units = bytes / sizeof(wchar_t);
  const bool text = types == Types::Any || type == REG_SZ || type == REG_EXPAND_SZ;
  // This includes ERROR_MORE_DATA, returned when the value is larger than the buffer.
  if (status != ERROR_SUCCESS || !text) {
    buffer[0] = L'\0';
    return false;
  }
  if (units > 0 && buffer[units - 1] == L'\0') {
    return true;  // stored with its terminator
  }
  // Five units without a terminator in a 260-unit buffer get the terminator at index 5.
  if (units < capacity) {
    buffer[units] = L'\0';
    return true;
  }
  // Exactly fills the buffer with no terminator: one more unit is needed.
  buffer[0] = L'\0';
  return false;
}

}  // namespace

bool ReadRegistryText(HKEY key, const wchar_t* valueName, wchar_t* buffer, std::size_t capacity) {
  return ReadTerminated(key, valueName, buffer, capacity, Types::TextOnly);
}

bool ReadRegistryValueText(HKEY key, const wchar_t* valueName, wchar_t* buffer, std::size_t capacity) {
  return ReadTerminated(key, valueName, buffer, capacity, Types::Any);
}
