#pragma once
// A Greek speller session for the tests, opened and ended through the entry
// points, with helpers that teach it words and run SpellerCheck.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../common/host_suggestions.h"
#include "engine/speller_exports.h"

namespace testing_support {

constexpr std::uintptr_t kChangeOnceId = 0;
constexpr std::uintptr_t kChangeAlwaysId = 1;
constexpr std::uintptr_t kIgnoreAlwaysId = 2;

// A CheckInput over a text whose length counts to its end unless given.
struct HostText {
  explicit HostText(std::u16string_view content, std::uintptr_t length, std::uint32_t startIndex = 0)
      : text(content) {
    input.text = text.c_str();
    input.length = length;
    input.startIndex = startIndex;
  }
  explicit HostText(std::u16string_view content) : HostText(content, content.size()) {}

  std::u16string text;
  CheckInput input{};
};

class GreekSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SpellerInit(&session, &params), ErrorNone); }
  void TearDown() override {
    if (session) {
      EXPECT_EQ(SpellerTerminate(session, 0), ErrorNone);
    }
  }

  // Words the session knows through IgnoreAlways.
  void Know(std::initializer_list<std::u16string_view> words) {
    for (std::u16string_view word : words) SpellerAddUdr(session, kIgnoreAlwaysId, std::u16string(word).c_str());
  }

  std::uint32_t Check(std::uint32_t command, const HostText& text, HostSuggestions& host) {
    return SpellerCheck(session, command, &text.input, &host.result);
  }

  // One suggestion call on the word with a roomy host buffer.
  std::vector<std::u16string> Suggest(std::uint32_t command, std::u16string_view word, HostSuggestions& host) {
    const HostText text(word);
    EXPECT_EQ(Check(command, text, host), ErrorNone);
    EXPECT_TRUE(host.LaidOutInOrder());
    EXPECT_TRUE(host.GuardsIntact());
    return host.Items();
  }

  SpellerInitParams params{};
  spellsession* session = nullptr;
};

}  // namespace testing_support
