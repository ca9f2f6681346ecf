#include "engine/speller_api.h"

#include <gtest/gtest.h>

namespace {

// The third suggestion's text pointer lies three elements into the host's array;
// the rest of each element is the host's.
TEST(SpellerApi, ThirdSuggestionPointerLiesTwoElementsIn) {
  SuggestionItem items[3] = {};
  const auto offset = reinterpret_cast<const unsigned char*>(&items[2].text) -
                      reinterpret_cast<const unsigned char*>(items);
  EXPECT_EQ(offset, kBuild64 ? 48 : 32);
}

}  // namespace
