#pragma once
// The forms in which the editable lists store a word: the narrow form (the
// Latin library's Windows-1252 bytes widened unit for byte) and the wide form
// (NormaliseGreekWord). Each is empty (nullopt) for a word of more than 511
// units or bytes: such a word is refused, never cut into another.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Each byte to the UTF-16 unit of the same value (0x9C becomes U+009C).
std::u16string WidenBytes(const unsigned char* bytes, std::size_t count);

// NarrowToAnsi, NormaliseWord (first letter kept), widening: the key under
// which add stores a word and remove looks for it.
std::optional<std::u16string> NarrowForm(const char16_t* word);

// NormaliseGreekWord with the first letter kept, of a zero-terminated word or
// of a line of a user dictionary file.
std::optional<std::u16string> WideForm(const char16_t* word);
std::optional<std::u16string> WideForm(std::u16string_view word);
