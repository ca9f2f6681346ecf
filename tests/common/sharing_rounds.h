#pragma once
// Shared by the tests of sessions writing one user dictionary together.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// How many of the words a written file lacks; all of them when the file is
// not one that a write-back makes.
template <typename WordSet>
std::size_t MissingFrom(const std::optional<WordSet>& file, const std::vector<std::u16string>& words) {
  if (!file) return words.size();
  return static_cast<std::size_t>(
      std::count_if(words.begin(), words.end(), [&](const std::u16string& word) { return !file->contains(word); }));
}

// A count of rounds for the many-rounds tests; a longer run by hand sets
// TAVELQUIN_SHARING_ROUNDS.
inline int Rounds(int usual) {
  const char* asked = std::getenv("TAVELQUIN_SHARING_ROUNDS");
  return asked ? std::max(1, std::atoi(asked)) : usual;
}

}  // namespace testing_support
