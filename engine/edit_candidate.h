#pragma once
// A suggestion candidate: one single edit of the word, in a fixed array with
// room for the longest word, the one character an insertion or expansion adds,
// and a terminating zero. An edit whose result would not fit gives no
// candidate rather than a cut one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/speller_api.h"

template <typename Char>
class EditCandidate {
 public:
  static constexpr std::size_t kCapacity = kWordCapacity + 1;

  // Each edit returns whether it gave a candidate.
  bool Copy(std::span<const Char> word) { return Assign(word, word.size()); }

  bool Substitute(std::span<const Char> word, std::int32_t index, Char letter) {
    if (index < 0 || static_cast<std::size_t>(index) >= word.size() || !Assign(word, word.size())) return false;
    units_[index] = letter;
    return true;
  }

  // An index outside the word (the last character of an empty word) leaves
  // the empty candidate.
  bool Delete(std::span<const Char> word, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= word.size()) return Clear();
    if (word.size() > kCapacity) return false;
    std::copy(word.begin(), word.begin() + index, units_.begin());
    std::copy(word.begin() + index + 1, word.end(), units_.begin() + index);
    return Terminate(word.size() - 1);
  }

  bool Insert(std::span<const Char> word, std::int32_t index, Char letter) {
    if (index < 0 || static_cast<std::size_t>(index) > word.size() || word.size() + 1 >= kCapacity) return false;
    std::copy(word.begin(), word.begin() + index, units_.begin());
    units_[index] = letter;
    std::copy(word.begin() + index, word.end(), units_.begin() + index + 1);
    return Terminate(word.size() + 1);
  }

  // Exchanges the characters at `first` and `first` + 1.
  bool Swap(std::span<const Char> word, std::int32_t first) {
    if (first < 0 || static_cast<std::size_t>(first) + 1 >= word.size() || !Assign(word, word.size())) return false;
    std::swap(units_[first], units_[first + 1]);
    return true;
  }

  bool Clear() { return Terminate(0); }

  bool Empty() const { return length_ == 0; }
  std::size_t Length() const { return length_; }
  // Zero-ended.
  const Char* Data() const { return units_.data(); }
  std::span<const Char> Units() const { return {units_.data(), length_}; }

  // For edits made in place (cuts, whole-word variants): the whole array and
  // the new length, which must leave room for the zero.
  std::span<Char, kCapacity> Storage() { return units_; }
  void SetLength(std::size_t length) { Terminate(std::min(length, kCapacity - 1)); }

 private:
  bool Assign(std::span<const Char> word, std::size_t length) {
    if (length >= kCapacity) return false;
    std::copy(word.begin(), word.begin() + length, units_.begin());
    return Terminate(length);
  }
  bool Terminate(std::size_t length) {
    length_ = length;
    units_[length] = 0;
    return true;
  }

  std::array<Char, kCapacity> units_{};
  std::size_t length_ = 0;
};
