#pragma once
// UTF-16 text in portable code is char16_t; these helpers are the few the
// platform layer and the engine share.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Length of a zero-terminated UTF-16 text, at most `limit` (the limit when no
// zero comes first).
std::size_t BoundedLength(const char16_t* text, std::size_t limit);

// Copies a zero-terminated text into a buffer of `capacity` units. Returns false
// and leaves an empty text when it does not fit: a path is never cut short.
bool CopyWhole(char16_t* destination, std::size_t capacity, const char16_t* source);

// Appends `tail` to the zero-terminated text in the buffer; false (buffer left
// unchanged) when the result would not fit with its zero.
bool AppendWhole(char16_t* destination, std::size_t capacity, std::u16string_view tail);

// UTF-16 to UTF-8 (unpaired surrogates become U+FFFD), for native file names.
std::string ToUtf8(std::u16string_view text);

// A Windows-style path ("...\\Quenvarlisk\\settings.ini") as the native build
// names the same file: UTF-8, with slashes.
std::string ToNativePath(const char16_t* path);

}  // namespace platform

#ifdef _WIN32
#include <windows.h>
static_assert(sizeof(WCHAR) == sizeof(char16_t), "WCHAR must be a UTF-16 unit");
namespace platform {
inline const WCHAR* AsWide(const char16_t* text) { return reinterpret_cast<const WCHAR*>(text); }
inline WCHAR* AsWide(char16_t* text) { return reinterpret_cast<WCHAR*>(text); }
}  // namespace platform
#endif
