/*
 * Provides bounded length, copy and append for zero-terminated UTF-16 text in fixed buffers, plus
 * UTF-16 to UTF-8 conversion, which ToNativePath uses to form native paths.
 */
#include "platform/utf16.h"

namespace platform {

// The text must have a zero or at least limit readable units.
std::size_t BoundedLength(const char16_t* text, std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && text[n] != 0) ++n;
  return n;
}

bool CopyWhole(char16_t* destination, std::size_t capacity, const char16_t* source) {
  if (capacity == 0) return false;
  const std::size_t n = BoundedLength(source, capacity);
  // No zero within capacity units means the text and its zero cannot fit: capacity 4 with "abcd"
  // fails.
  if (n == capacity) {
    destination[0] = 0;
    return false;
  }
  std::char_traits<char16_t>::copy(destination, source, n);
  destination[n] = 0;
  return true;
}

bool AppendWhole(char16_t* destination, std::size_t capacity, std::u16string_view tail) {
  const std::size_t used = BoundedLength(destination, capacity);
  // One unit must remain for the zero: capacity 10 and 6 used take a tail of 3 but not 4; used
  // equal to capacity means no zero was found.
  if (used == capacity || used + tail.size() >= capacity) return false;
  std::char_traits<char16_t>::copy(destination + used, tail.data(), tail.size());
  destination[used + tail.size()] = 0;
  return true;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // D83D DE00 combine to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // One to four bytes, chosen by the code point's range.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string ToNativePath(const char16_t* path) {
  std::string out = ToUtf8(path);
  // Only backslashes change; a drive letter or other text is kept.
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace platform
