/*
 * Helpers that build profile-file bytes for tests and read them back. For text without the mark,
 * Utf16Text undoes Utf16Bytes. CountOf counts occurrences for the duplicate-line checks.
 */
#pragma once
// Profile-file contents as bytes, single-byte or UTF-16LE with its mark.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::vector<unsigned char> NarrowBytes(std::string_view text) { return {text.begin(), text.end()}; }

inline std::vector<unsigned char> Utf16Bytes(std::u16string_view text) {
  std::vector<unsigned char> bytes{0xFF, 0xFE};
  for (char16_t unit : text) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  return bytes;
}

// The text of a UTF-16LE file after its mark.
inline std::u16string Utf16Text(const std::vector<unsigned char>& bytes) {
  std::u16string text;
  // Starts past the two-byte mark and ignores an odd trailing byte.
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2)
    text += static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
  return text;
}

inline bool StartsWithUtf16Mark(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
}

inline std::size_t CountOf(std::u16string_view text, std::u16string_view piece) {
  std::size_t count = 0;
  // Searches again from one past each hit, so overlapping occurrences count: "aa" occurs twice in
  // "aaa".
  for (std::size_t at = text.find(piece); at != std::u16string_view::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

}  // namespace testing_support
