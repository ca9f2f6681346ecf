#pragma once
// A Latin session opened through the entry points, with words made known
// through its IgnoreAlways list, and SpellerCheck runs over host records
// filled with a recognisable pattern.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/speller_exports.h"

namespace testing_support {

constexpr std::uintptr_t kIgnoreAlwaysId = 2;
constexpr std::uint32_t kUntouched = 0xEEEEEEEE;
constexpr char16_t kUntouchedUnit = 0xEEEE;

// A check call's result record, its suggestion buffer and items, pre-filled
// so that a test sees which fields and units the call wrote.
struct CheckRecord {
  explicit CheckRecord(std::uint32_t bufferCapacity = 16, std::uint32_t itemCapacity = 4)
      : buffer(bufferCapacity + 4, kUntouchedUnit), items(itemCapacity + 1) {
    std::memset(&result, 0xEE, sizeof result);
    std::memset(items.data(), 0xEE, items.size() * sizeof(SuggestionItem));
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = bufferCapacity;
    result.itemCapacity = itemCapacity;
  }
  CheckResult result;
  std::vector<char16_t> buffer;
  std::vector<SuggestionItem> items;
};

class LatinSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpellerInitParams params{0};
    ASSERT_EQ(SpellerInit(&session_, &params), ErrorNone);
  }
  void TearDown() override {
    if (session_ != nullptr) {
      EXPECT_EQ(SpellerTerminate(session_, 0), ErrorNone);
    }
  }

  void Know(std::initializer_list<std::u16string_view> words) {
    for (std::u16string_view word : words) {
      const std::u16string zeroEnded(word);
      ASSERT_EQ(SpellerAddUdr(session_, kIgnoreAlwaysId, zeroEnded.c_str()), 0u);
    }
  }

  // CommandVerify over the text, from `start` to `end` (the whole text by default).
  CheckRecord Verify(std::u16string_view text, std::uint32_t start = 0, std::uintptr_t end = UINTPTR_MAX) {
    const std::u16string zeroEnded(text);
    CheckInput input{};
    input.text = zeroEnded.c_str();
    input.length = end == UINTPTR_MAX ? text.size() : end;
    input.startIndex = start;
    CheckRecord record;
    lastCall_ = SpellerCheck(session_, CommandVerify, &input, &record.result);
    return record;
  }

  spellsession* session_ = nullptr;
  std::uint32_t lastCall_ = kUntouched;
};

}  // namespace testing_support
