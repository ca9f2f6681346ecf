#pragma once
// Byte images of user dictionary files for the tests.
#include <string>
#include <vector>

namespace testing_support {

inline void AppendUtf16(std::vector<unsigned char>& bytes, std::u16string_view text) {
  for (char16_t unit : text) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
}

// FF FE, then the text as UTF-16LE.
inline std::vector<unsigned char> MarkedFile(std::u16string_view text) {
  std::vector<unsigned char> bytes{0xFF, 0xFE};
  AppendUtf16(bytes, text);
  return bytes;
}

// FF FE, then each word followed by CR LF: what close writes.
inline std::vector<unsigned char> WordFile(const std::vector<std::u16string>& words) {
  std::u16string text;
  for (const std::u16string& word : words) text += word + u"\r\n";
  return MarkedFile(text);
}

}  // namespace testing_support
