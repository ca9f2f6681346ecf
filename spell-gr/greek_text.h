#pragma once
// The host's text as one SpellerCheck call holds it: a copy of at most 511
// units and its terminating zero.
#include <cstddef>
#include <string_view>

#include "engine/speller_api.h"

class GreekText {
 public:
  // Copies the text up to its zero. A longer text is held as its first 511
  // units: one call checks no more, and reports so through processedLength.
  explicit GreekText(const char16_t* text);

  std::u16string_view View() const { return {units_, length_}; }
  std::size_t Length() const { return length_; }
  const char16_t* Data() const { return units_; }

 private:
  char16_t units_[kWordCapacity];
  std::size_t length_;
};
