#pragma once
// The enclitics -que, -ve and -ne cut from a suggestion candidate before it
// is looked up, and put back on the suggestion afterwards.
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
  // Cuts "que", then "ve", then "ne" from the end of the word, each when
  // present, and returns the length left.
  std::size_t Cut(std::span<const unsigned char> word);

  // The cut endings in the reverse order of cutting, as they follow the word.
  std::size_t TotalLength() const;
  // Appends them at `end`, which must have room for TotalLength() bytes.
  unsigned char* PutBack(unsigned char* end) const;

 private:
  std::string_view endings_[3];
  std::size_t count_ = 0;
};
