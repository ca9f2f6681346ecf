#pragma once
// User dictionary files that cannot be read whole: encodings without the
// UTF-16LE mark, and a file whose reads fail while a ReadsFail lives.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/native/read_faults.h"
#endif

namespace testing_support {

struct UnreadableFile {
  const char* what;
  std::vector<unsigned char> bytes;
};

// "verbum", "nouus" in encodings other than UTF-16LE with its mark.
inline std::vector<UnreadableFile> UnreadableEncodings() {
  return {
      {"UTF-8", {'v', 'e', 'r', 'b', 'u', 'm', '\r', '\n', 'n', 'o', 'u', 'u', 's', '\r', '\n'}},
      {"UTF-8 with its mark", {0xEF, 0xBB, 0xBF, 'v', 'e', 'r', 'b', 'u', 'm', '\r', '\n', 'n', 'o', 'u', 'u', 's'}},
      {"UTF-16BE with its mark", {0xFE, 0xFF, 0, 'v', 0, 'e', 0, 'r', 0, 'b', 0, 'u', 0, 'm', 0, '\r', 0, '\n'}},
      {"UTF-16LE without mark", {'v', 0, 'e', 0, 'r', 0, 'b', 0, 'u', 0, 'm', 0, '\r', 0, '\n', 0}},
      {"one byte", {0xFF}},
  };
}

// While it lives, the engine cannot read the file whole. Under Windows a
// handle holds it without sharing, so opening it fails; natively the
// platform layer's reads of it fail after `bytes` bytes.
class ReadsFail {
 public:
  ReadsFail(const std::filesystem::path& file, [[maybe_unused]] std::size_t bytes) {
#ifdef _WIN32
    held_ = CreateFileW(file.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
#else
    platform::native_faults::FailReadsAfter(file.string(), bytes);
#endif
  }
  ~ReadsFail() {
#ifdef _WIN32
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
#else
    platform::native_faults::ClearReadFaults();
#endif
  }
  ReadsFail(const ReadsFail&) = delete;
  ReadsFail& operator=(const ReadsFail&) = delete;

 private:
#ifdef _WIN32
  HANDLE held_ = INVALID_HANDLE_VALUE;
#endif
};

inline std::u16string NumberedWord(const std::u16string& prefix, std::size_t number) {
  const std::string digits = std::to_string(number);
  return prefix + std::u16string(digits.begin(), digits.end());
}

// `count` words, "w0" upwards, in set order (as close writes them).
inline std::vector<std::u16string> NumberedWords(std::size_t count, const std::u16string& prefix = u"w") {
  std::vector<std::u16string> words;
  for (std::size_t i = 0; i < count; ++i) words.push_back(NumberedWord(prefix, i));
  std::sort(words.begin(), words.end());
  return words;
}

}  // namespace testing_support
