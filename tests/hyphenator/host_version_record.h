#pragma once
// The host's version record, pre-filled with a pattern, and what the library
// must leave in it: its text, API version and three vendor numbers, and the
// host's bytes from offset 24 on as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "host_marks.h"
#include "hyphenator/hyphenator_api.h"

namespace hyphenation_cases {

inline HyphenatorVersionInfo PatternVersionInfo() {
  HyphenatorVersionInfo info;
  std::memset(&info, kUntouchedByte, sizeof info);
  return info;
}

inline void ExpectVersionWritten(const HyphenatorVersionInfo& info) {
  EXPECT_EQ(std::u16string_view(info.vendorText), u"Tesquinorel quenvarlisk");
  EXPECT_EQ(info.apiVersion, 0x03000000u);
  EXPECT_EQ(info.vendorNumbers[0], 0u);
  EXPECT_EQ(info.vendorNumbers[1], 2u);
  EXPECT_EQ(info.vendorNumbers[2], 8u);
  unsigned char bytes[sizeof info];
  std::memcpy(bytes, &info, sizeof info);
  for (std::size_t i = 24; i < sizeof info; ++i) EXPECT_EQ(bytes[i], kUntouchedByte) << i;
}

}  // namespace hyphenation_cases
