#pragma once
// Letter tables written as runs of consecutive code units and expanded at
// compile time, so a table reads like the ranges it is made of.
#include <array>
#include <cstddef>
#include <span>

struct UnitRange {
  char16_t first;
  char16_t last;  // inclusive
};

constexpr std::size_t CountUnits(std::span<const UnitRange> ranges) {
  std::size_t count = 0;
  for (const UnitRange& range : ranges) count += static_cast<std::size_t>(range.last - range.first) + 1;
  return count;
}

// Every unit of every range, in the order given. Count must be
// CountUnits(ranges); a wrong count does not compile.
template <std::size_t Count>
constexpr std::array<char16_t, Count> ExpandRanges(std::span<const UnitRange> ranges) {
  std::array<char16_t, Count> units{};
  std::size_t next = 0;
  for (const UnitRange& range : ranges) {
    for (char32_t c = range.first; c <= range.last; ++c) units[next++] = static_cast<char16_t>(c);
  }
  return units;
}
