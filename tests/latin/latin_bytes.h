#pragma once
// Windows-1252 words for the Latin tests, written as C++ string literals.
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The bytes without a terminating zero, so the sanitizers catch a read past them.
inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes ZeroEnded(std::string_view text) {
  Bytes bytes = BytesOf(text);
  bytes.push_back(0);
  return bytes;
}

inline std::string TextOf(const unsigned char* zeroEnded) { return reinterpret_cast<const char*>(zeroEnded); }
