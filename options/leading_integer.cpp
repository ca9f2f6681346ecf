/*
 * Parses a leading decimal integer from UTF-16 text as atoi does, skipping C white space and one
 * sign, and holds the result within the range of int instead of overflowing.
 */
#include "options/leading_integer.h"

#include <cstdint>
#include <limits>

namespace {

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

int ParseLeadingInteger(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - u'0');
    // Clamping at INT_MAX + 1 keeps the 64-bit total from overflowing and lets "-2147483648" reach
    // INT_MIN exactly; a positive 2147483648 is cut to INT_MAX below.
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
