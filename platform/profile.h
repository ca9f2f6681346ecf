#pragma once
// Profile (INI) files: GetPrivateProfile*/WritePrivateProfileStringW on Windows,
// our own implementation of the same rules natively: section lines in brackets,
// key=value lines, names matched without regard to the case of A to Z (as the
// Windows calls compare them), the first match wins, a new key at the end of
// its section, a new section at the end of the file, a UTF-16LE file kept in
// UTF-16LE.
#include <cstddef>
#include <cstdint>

#ifdef _WIN32
// windows.h defines WriteProfileString as a macro; ours must keep its own name
// wherever the two headers meet, whichever comes first.
#include <windows.h>
#undef WriteProfileString
#endif

namespace platform {

// The decimal number at the start of the value (as GetPrivateProfileIntW reads
// it), or `fallback` when the file, section or key is missing.
std::uint32_t ReadProfileInt(const char16_t* path, const char16_t* section, const char16_t* key,
                             std::int32_t fallback);

// Copies the value into `out` (capacity units with the zero), or `fallback`
// when missing; returns the number of units copied, without the zero.
std::size_t ReadProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                              const char16_t* fallback, char16_t* out, std::size_t capacity);

// Writes key=value into the section, creating the file and section as needed.
bool WriteProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                        const char16_t* value);

}  // namespace platform
