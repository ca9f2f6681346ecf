#pragma once
// A host record as raw bytes: fields are put and read at the 64-bit offsets
// the host uses, so the library's own declarations are not what is checked.
// Every byte starts as a pattern, so a test sees which bytes a call wrote.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace host_layout {

constexpr unsigned char kPattern = 0xEE;

template <std::size_t Size>
class HostRecord {
 public:
  HostRecord() { bytes_.fill(kPattern); }

  template <typename T>
  void Put(std::size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
  }
  template <typename T>
  T Get(std::size_t offset) const {
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return value;
  }
  // Whether the bytes [from, to) still hold the pattern.
  bool Untouched(std::size_t from, std::size_t to) const {
    return std::all_of(bytes_.begin() + from, bytes_.begin() + to, [](unsigned char b) { return b == kPattern; });
  }
  void* data() { return bytes_.data(); }

 private:
  alignas(8) std::array<unsigned char, Size> bytes_;
};

// Offsets of the 64-bit build.
namespace version {
constexpr std::size_t kVendorText = 0x00, kApiVersion = 0x08, kVendorNumbers = 0x0C, kEnd = 0x1C;
}
namespace lex_input {
constexpr std::size_t kPath = 0x00, kNotRead = 0x08, kLexType = 0x0C, kLanguage = 0x10;
}
namespace lex_output {
constexpr std::size_t kVendorText = 0x00, kLexId = 0x08, kVendorTextBytes = 0x10, kInfoValue = 0x14,
                      kReadOnly = 0x18, kLanguage = 0x1C, kEnd = 0x1E;
}
namespace check_input {
constexpr std::size_t kText = 0x00, kNotRead1 = 0x08, kLength = 0x10, kNotRead2 = 0x18, kNotRead3 = 0x20,
                      kStartIndex = 0x24;
}
namespace check_result {
constexpr std::size_t kSuggestions = 0x00, kItems = 0x08, kErrorOffset = 0x10, kErrorLength = 0x14,
                      kNotTouched = 0x18, kProcessedLength = 0x1C, kStatus = 0x20, kItemCount = 0x24,
                      kItemCapacity = 0x28, kCharsUsed = 0x2C, kBufferCapacity = 0x30, kEnd = 0x34;
}
namespace suggestion_item {
constexpr std::size_t kText = 0x00, kSize = 24;
}

}  // namespace host_layout
