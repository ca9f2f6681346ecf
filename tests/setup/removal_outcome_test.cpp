/*
 * Checks how setup judges a finished removal command and how it words a failure. JudgeRemoval
 * takes the command's exit code, which is absent when the command never started, and a callback
 * that says whether the product is still listed; the tests record whether that callback is called.
 * RemovalFailureText builds the message naming the product, the command and its code.
 */
#include "setup/removal_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using setup::RemovalOutcome;

TEST(RemovalOutcome, OnlyAStartedCommandThatSucceededOrTookTheEntryAwayCountsAsRemoved) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> exitCode;
    bool stillListed;
    RemovalOutcome expected;
    bool listingAsked;
  };
  // No code gives NotStarted without looking at the listing. Codes 0, 1641 and 3010 give Removed
  // without looking. Any other code looks, and counts as Removed only when the entry is gone.
  const Case cases[] = {
      {"not started", std::nullopt, true, RemovalOutcome::NotStarted, false},
      {"not started, entry gone", std::nullopt, false, RemovalOutcome::NotStarted, false},
      {"fatal error, still listed", 1603, true, RemovalOutcome::Failed, true},
      {"exit 1, still listed", 1, true, RemovalOutcome::Failed, true},
      {"cancelled by the user, still listed", 1602, true, RemovalOutcome::Failed, true},
      {"fatal error, entry gone", 1603, false, RemovalOutcome::Removed, true},
      // An uninstaller that hands over to a copy of itself leaves the entry
      // for a moment after a success.
      {"success, still listed", 0, true, RemovalOutcome::Removed, false},
      {"restart started, still listed", 1641, true, RemovalOutcome::Removed, false},
      {"restart needed, still listed", 3010, true, RemovalOutcome::Removed, false},
  };
  for (const Case& c : cases) {
    // The callback sets this, so the test can see whether the listing was consulted.
    bool asked = false;
    const auto stillListed = [&] {
      asked = true;
      return c.stillListed;
    };
    EXPECT_EQ(setup::JudgeRemoval(c.exitCode, stillListed), c.expected) << c.name;
    EXPECT_EQ(asked, c.listingAsked) << c.name;
  }
}

TEST(RemovalOutcome, FailureTextNamesTheCommandAndItsCode) {
  struct Case {
    std::u16string command;
    std::optional<std::uint32_t> exitCode;
    std::u16string expected;
  };
  // The one trailing blank of the command is dropped before it is quoted, and no exit code makes
  // the text end with "could not be started."
  const Case cases[] = {
      {u"C:\\Old\\gone.exe /X{A} /passive ", std::nullopt,
       u"Tavel 1.1 could not be removed: the removal command \"C:\\Old\\gone.exe /X{A} /passive\" could not be "
       u"started."},
      {u"\"C:\\Old Tavel\\unins.exe\" /passive ", 1603,
       u"Tavel 1.1 could not be removed: the removal command \"\"C:\\Old Tavel\\unins.exe\" /passive\" ended with "
       u"1603."},
      // Codes are unsigned, in decimal: a crash's status is not negative.
      {u"x /passive ", 0xC0000005u,
       u"Tavel 1.1 could not be removed: the removal command \"x /passive\" ended with 3221225477."},
      // Only the one blank that ends the command goes.
      {u"x /passive  ", 2, u"Tavel 1.1 could not be removed: the removal command \"x /passive \" ended with 2."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::RemovalFailureText(u"Tavel 1.1", c.command, c.exitCode), c.expected)
        << std::string(c.command.begin(), c.command.end());
  }
}

}  // namespace
