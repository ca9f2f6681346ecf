/*
 * Rewrites a byte word in place by one numbered spelling variant. Numbers below 21 pick a pattern
 * and replacement from kReplacements, and ReplaceFirst substitutes only the first match, moving
 * the tail and its zero. 21 lowers the whole word through LowerAnsi, and 22 also raises the first
 * byte. ApplyVariantTransform checks the length and the number and writes the terminating zero
 * before either path runs.
 */
#include "latin/variant_transform.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "latin/latin_case.h"

namespace {

constexpr std::size_t kShortestWord = 3;
constexpr std::int32_t kLowerWord = 21;
constexpr std::int32_t kLowerWordCapitalFirst = 22;

struct Replacement {
  std::string_view pattern;
  std::string_view replacement;
};

// Indexed by the variant number.
constexpr std::array<Replacement, kLowerWord> kReplacements = {{
    {"rn", "m"},
    {"ae", "\xE6"},
    {"oe", "\x9C"},
    {"u", "v"},
    {"v", "u"},
    {"i", "j"},
    {"j", "i"},
    {"b", "h"},
    {"h", "b"},
    {"AE", "\xC6"},
    {"OE", "\x8C"},
    {"\xE6", "ae"},
    {"\x9C", "oe"},
    {"\xC6", "Ae"},
    {"\x8C", "Oe"},
    {"Ae", "\xC6"},
    {"Oe", "\x8C"},
    {"U", "V"},
    {"V", "U"},
    {"I", "J"},
    {"J", "I"},
}};

bool ReplaceFirst(const Replacement& change, std::span<unsigned char> storage, std::size_t& length) {
  const std::string_view word(reinterpret_cast<const char*>(storage.data()), length);
  const std::size_t at = word.find(change.pattern);
  if (at == std::string_view::npos) return false;
  // Example: "ae" to one byte in a word of 5 gives 5 - 2 + 1 = 4; the next check keeps a byte free
  // for the zero.
  const std::size_t newLength = length - change.pattern.size() + change.replacement.size();
  if (newLength >= storage.size()) return false;
  // Move the tail with the zero, then write the replacement over the gap.
  const auto tail = storage.begin() + static_cast<std::ptrdiff_t>(at + change.pattern.size());
  const auto tailEnd = storage.begin() + static_cast<std::ptrdiff_t>(length + 1);
  const auto newTail = storage.begin() + static_cast<std::ptrdiff_t>(at + change.replacement.size());
  // A growing word moves its tail right, so the tail is copied backward and no byte is overwritten
  // before it has moved; when the word shrinks or keeps its length, as with "u" to "v", a forward
  // copy is enough.
  if (newTail > tail) {
    std::copy_backward(tail, tailEnd, tailEnd + (newTail - tail));
  } else {
    std::copy(tail, tailEnd, newTail);
  }
  std::copy(change.replacement.begin(), change.replacement.end(), storage.begin() + static_cast<std::ptrdiff_t>(at));
  length = newLength;
  return true;
}

}  // namespace

bool ApplyVariantTransform(std::int32_t number, std::span<unsigned char> storage, std::size_t& length) {
  if (length < kShortestWord || length >= storage.size() || number < 0 || number > kLowerWordCapitalFirst) return false;
  // The zero is written first because ReplaceFirst moves it with the tail and LowerAnsi is given
  // only the pointer.
  storage[length] = 0;
  if (number < kLowerWord) return ReplaceFirst(kReplacements[number], storage, length);
  LowerAnsi(storage.data());
  if (number == kLowerWordCapitalFirst) storage[0] = RaiseAsciiByte(storage[0]);
  return true;
}
