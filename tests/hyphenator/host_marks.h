#pragma once
// The host's two mark arrays, pre-filled with a pattern and longer than the
// capacity the host states, so a test sees which bytes were written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hyphenator/hyphenator_api.h"

namespace hyphenation_cases {

constexpr unsigned char kUntouchedByte = 0xA5;
constexpr std::size_t kGuardBytes = 16;

class HostMarks {
 public:
  explicit HostMarks(std::uint32_t marksBytes)
      : breakMarks_(ElementsFor(marksBytes)), secondMarks_(ElementsFor(marksBytes)) {
    std::memset(breakMarks_.data(), kUntouchedByte, breakMarks_.size() * sizeof(std::uint32_t));
    std::memset(secondMarks_.data(), kUntouchedByte, secondMarks_.size() * sizeof(std::uint32_t));
    result_ = {breakMarks_.data(), secondMarks_.data(), marksBytes};
  }

  HyphenatorCheckResult* result() { return &result_; }
  std::vector<unsigned char> BreakBytes() const { return BytesOf(breakMarks_); }
  std::vector<unsigned char> SecondBytes() const { return BytesOf(secondMarks_); }

  // The bytes a correct call leaves: zeros within marksBytes, a 1 in each
  // marked element, the pattern beyond.
  std::vector<unsigned char> Expected(const std::vector<std::size_t>& marked) const {
    std::vector<unsigned char> bytes(breakMarks_.size() * sizeof(std::uint32_t), kUntouchedByte);
    std::memset(bytes.data(), 0, result_.marksBytes);
    for (const std::size_t i : marked) bytes[i * sizeof(std::uint32_t)] = kBreakMark;
    return bytes;
  }

 private:
  static std::size_t ElementsFor(std::uint32_t marksBytes) {
    return (marksBytes + kGuardBytes + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
  }
  static std::vector<unsigned char> BytesOf(const std::vector<std::uint32_t>& array) {
    std::vector<unsigned char> bytes(array.size() * sizeof(std::uint32_t));
    std::memcpy(bytes.data(), array.data(), bytes.size());
    return bytes;
  }

  std::vector<std::uint32_t> breakMarks_;
  std::vector<std::uint32_t> secondMarks_;
  HyphenatorCheckResult result_{};
};

// The marks that fit wholly inside an array of marksBytes bytes.
inline std::vector<std::size_t> MarksWithin(const std::vector<std::size_t>& breaks, std::uint32_t marksBytes) {
  std::vector<std::size_t> kept;
  for (const std::size_t i : breaks) {
    if ((i + 1) * sizeof(std::uint32_t) <= marksBytes) kept.push_back(i);
  }
  return kept;
}

}  // namespace hyphenation_cases
