/*
 * Keeps the lexicon as one flat UTF-16 buffer plus an offset table. AddUtf8Line decodes each line
 * straight into the buffer and notes whether it still sorts after the previous word. Seal sorts
 * and removes repeats only when some line broke that order. Contains binary-searches the words, so
 * it relies on Seal having run.
 */
#include "engine/wide_line_set.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "engine/speller_api.h"
#include "engine/utf8_to_utf16.h"

namespace {

constexpr std::size_t kLongestWord = kWordCapacity - 1;

}  // namespace

void WideLineSet::Reserve(std::size_t lines, std::size_t bytes) {
  starts_.reserve(lines + 1);
  units_.reserve(bytes);  // UTF-8 never decodes to more units than bytes
}

void WideLineSet::AddUtf8Line(std::span<const unsigned char> line) {
  const std::size_t start = units_.size();
  AppendUtf8AsUtf16(line, units_);
  // Shrinking back to start undoes the append, so an over-long line leaves no trace.
  if (units_.size() - start > kLongestWord) {
    units_.resize(start);
    return;
  }
  // Offsets are 32-bit, so a buffer past that many units would wrap them.
  if (units_.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("lexicon too large");
  starts_.push_back(static_cast<std::uint32_t>(units_.size()));
  const std::size_t added = size() - 1;
  // Only neighbours are compared, and an equal pair also clears inOrder_, so a sorted lexicon with
  // repeats is still compacted.
  if (added > 0 && !(At(added - 1) < At(added))) inOrder_ = false;
}

void WideLineSet::Seal() {
  if (!inOrder_) Compact();
  inOrder_ = true;
  if (units_.capacity() > units_.size()) units_.shrink_to_fit();
}

// Rebuilds the buffer in set order without repeats.
void WideLineSet::Compact() {
  std::vector<std::uint32_t> order(size());
  std::iota(order.begin(), order.end(), 0u);
  // The sort works on indices, comparing views into the old buffer, which stays alive until the
  // swap.
  std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) { return At(a) < At(b); });
  std::vector<char16_t> units;
  units.reserve(units_.size());
  std::vector<std::uint32_t> starts;
  starts.reserve(starts_.size());
  starts.push_back(0);
  std::u16string_view previous;
  for (const std::uint32_t i : order) {
    const std::u16string_view word = At(i);
    // starts.size() > 1 means a word has already been written, so the first word is never skipped,
    // even when it is empty.
    if (starts.size() > 1 && word == previous) continue;
    units.insert(units.end(), word.begin(), word.end());
    starts.push_back(static_cast<std::uint32_t>(units.size()));
    previous = word;
  }
  units_.swap(units);
  starts_.swap(starts);
}

bool WideLineSet::Contains(std::u16string_view word) const {
  std::size_t low = 0;
  std::size_t high = size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    // This is a lower-bound search: low ends at the first word not less than `word`, and only that
    // word can equal it.
    if (At(mid) < word) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low < size() && At(low) == word;
}

std::size_t WideLineSet::HeldBytes() const {
  return units_.capacity() * sizeof(char16_t) + starts_.capacity() * sizeof(std::uint32_t);
}

std::u16string_view WideLineSet::At(std::size_t i) const {
  return {units_.data() + starts_[i], starts_[i + 1] - starts_[i]};
}
