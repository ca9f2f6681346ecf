#pragma once
// The enclitics -que, -ve and -ne cut from a suggestion candidate that is
// unknown whole, and put back on the suggestion afterwards.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// Where `ending` begins when the word ends with it and is longer than it;
// nullopt otherwise. Only the ending's exact bytes match (no case folding).
std::optional<std::size_t> CutSuffix(std::span<const unsigned char> word, std::string_view ending);

// The endings cut from one candidate, in the order they were cut.
class EncliticCuts {
 public:
  // Cuts the next of "que", "ve" and "ne", in that order, that ends the word
  // (the word as the earlier cuts left it) and returns the length left;
  // nullopt once none of the endings still to try ends it.
  std::optional<std::size_t> CutNext(std::span<const unsigned char> word);

  // The cut endings in the reverse order of cutting, as they follow the word.
  std::size_t TotalLength() const;
  // Appends them at `end`, which must have room for TotalLength() bytes.
  unsigned char* PutBack(unsigned char* end) const;

 private:
  std::string_view endings_[3];
  std::size_t count_ = 0;
  std::size_t tried_ = 0;
};
