/*
 * Cuts the enclitics que, ve and ne from the end of a byte word and restores them afterwards.
 * CutNext tries the endings in table order, each at most once per EncliticCuts object, and records
 * each one that matched. PutBack then appends the recorded endings, last cut first, so the word
 * reads as it did.
 */
#include "latin/enclitic_cut.h"

#include <algorithm>

namespace {

constexpr std::string_view kEnclitics[] = {"que", "ve", "ne"};

}  // namespace

std::optional<std::size_t> CutSuffix(std::span<const unsigned char> word, std::string_view ending) {
  // A word equal to the ending is not cut: "ne" alone stays whole, so a cut never leaves an empty
  // stem.
  if (word.size() <= ending.size()) return std::nullopt;
  const std::size_t at = word.size() - ending.size();
  if (!std::equal(ending.begin(), ending.end(), word.begin() + static_cast<std::ptrdiff_t>(at),
                  [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; })) {
    return std::nullopt;
  }
  return at;
}

std::optional<std::size_t> EncliticCuts::CutNext(std::span<const unsigned char> word) {
  while (tried_ < std::size(kEnclitics)) {
    const std::string_view ending = kEnclitics[tried_++];
    if (const auto at = CutSuffix(word, ending)) {
      endings_[count_++] = ending;
      return at;
    }
  }
  return std::nullopt;
}

std::size_t EncliticCuts::TotalLength() const {
  std::size_t total = 0;
  for (std::size_t i = 0; i < count_; ++i) total += endings_[i].size();
  return total;
}

unsigned char* EncliticCuts::PutBack(unsigned char* end) const {
  for (std::size_t i = count_; i > 0; --i) end = std::copy(endings_[i - 1].begin(), endings_[i - 1].end(), end);
  return end;
}
