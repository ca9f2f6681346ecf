/*
 * Copies the host's text into a fixed buffer, cut at kWordCapacity − 1 units and always closed by
 * a zero.
 */
#include "spell-gr/greek_text.h"

#include <string>

#include "platform/utf16.h"

GreekText::GreekText(const char16_t* text) : length_(platform::BoundedLength(text, kWordCapacity - 1)) {
  std::char_traits<char16_t>::copy(units_, text, length_);
  units_[length_] = 0;
}
