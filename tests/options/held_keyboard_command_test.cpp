/*
 * Tests HeldKeyboardCommand, which keeps one command for one message number. Take hands the
 * command back only for that message and only once. Every other message gets nothing.
 */
#include "options/held_keyboard_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned kInstallLatin = 0x1400;
constexpr unsigned kInstallGreek = 0x1401;
constexpr unsigned kUninstallGreek = 0x1403;

struct Take {
  unsigned message;
  std::optional<std::u16string> command;
};

TEST(HeldKeyboardCommand, OnlyTheMessageItWasHeldForRunsItAndOnlyOnce) {
  struct Case {
    const char* name;
    std::optional<Take> held;  // what a click held, if any
    std::vector<Take> takes;   // the messages that arrive, and what each gets
  };
  const std::u16string installer = u"\"C:\\Tavelquin\\GreekKeyboard\\setup.exe\"";
  // A non-matching message taken first uses up the hold, so the held message then gets nothing. An
  // empty command held for a message is still returned for it.
  const Case cases[] = {
      {"a message no click asked for", std::nullopt, {{kInstallLatin, std::nullopt}, {kUninstallGreek, std::nullopt}}},
      {"the click's own message", Take{kInstallGreek, installer}, {{kInstallGreek, installer}}},
      {"a second delivery", Take{kInstallGreek, installer},
       {{kInstallGreek, installer}, {kInstallGreek, std::nullopt}}},
      {"another message first", Take{kInstallGreek, installer},
       {{kUninstallGreek, std::nullopt}, {kInstallGreek, std::nullopt}}},
      {"an empty command is still the click's", Take{kInstallLatin, u""}, {{kInstallLatin, u""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldKeyboardCommand held;
    if (c.held) held.Hold(c.held->message, *c.held->command);
    for (const Take& take : c.takes) EXPECT_EQ(held.Take(take.message), take.command);
  }
}

}  // namespace
