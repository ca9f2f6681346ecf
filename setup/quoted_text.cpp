/*
 * Adds or removes one pair of double quotation marks, with no escaping inside.
 */
#include "setup/quoted_text.h"

namespace setup {

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted;
  quoted.reserve(text.size() + 2);
  quoted += u'"';
  quoted += text;
  quoted += u'"';
  return quoted;
}

std::u16string_view WithoutEnclosingQuotes(std::u16string_view text) {
  // A lone quote of size 1 comes back unchanged.
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace setup
