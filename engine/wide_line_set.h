#pragma once
// The lines of a main lexicon decoded from UTF-8: the set findw searches. It is
// built once and never edited, so it is kept as one buffer of code units in set
// order (code units compared as unsigned numbers, a word before the longer
// words that begin with it), each word once, with the start of each word.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class WideLineSet {
 public:
  // Room for `lines` lines of `bytes` UTF-8 bytes in all.
  void Reserve(std::size_t lines, std::size_t bytes);
  // Decodes a line (without its line end) and adds it. A line that decodes to
  // more than 511 units is left out: no word the host sends is that long, and a
  // shortened form would match a word the lexicon does not hold.
  void AddUtf8Line(std::span<const unsigned char> line);
  // Puts the words into set order and drops repeats; call once, after the last
  // AddUtf8Line. A sorted lexicon is in order already and costs nothing here.
  void Seal();

  bool Contains(std::u16string_view word) const;
  std::size_t size() const { return starts_.size() - 1; }
  // Heap bytes the set holds.
  std::size_t HeldBytes() const;

 private:
  std::u16string_view At(std::size_t i) const;
  void Compact();

  std::vector<char16_t> units_;
  std::vector<std::uint32_t> starts_{0};  // word i is units_[starts_[i], starts_[i + 1])
  bool inOrder_ = true;                   // each word added sorts after the one before
};
