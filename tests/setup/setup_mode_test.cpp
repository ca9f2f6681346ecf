/*
 * Runs ChooseSetupMode over a table of command lines and helper-folder flags. Each row carries its
 * expected mode, and one test checks every row, naming the row on a mismatch.
 */
#include "setup/setup_mode.h"

#include <gtest/gtest.h>

namespace {

using namespace setup;

struct Case {
  const char* name;
  std::u16string_view commandLine;
  bool helperFolders;
  SetupMode expected;
};

// By these rows /Uninstall beats /Check and /Check beats /Install. A switch counts anywhere in the
// text but only in its exact case, and the top-level mode needs the helper folders and no exact
// /x64 or /x86.
const Case kCases[] = {
    {"user start", u"", true, SetupMode::TopLevel},
    {"user start with other words", u"/quiet please", true, SetupMode::TopLevel},
    {"no helper folders", u"", false, SetupMode::None},
    {"/x64 alone", u"/x64", true, SetupMode::None},
    {"/x86 alone", u"/x86 ", true, SetupMode::None},
    {"uninstall", u"/x64 /Uninstall ", true, SetupMode::Uninstall},
    {"uninstall wins over check", u"/Check /Uninstall", true, SetupMode::Uninstall},
    {"check", u"/x86 /Check ", true, SetupMode::Check},
    {"check inside a longer word", u"/Checkout", false, SetupMode::Check},
    {"check wins over install", u"/Install /Check", false, SetupMode::Check},
    {"install", u"/x64 /Install ", true, SetupMode::Install},
    {"install without folders", u"/Install", false, SetupMode::Install},
    {"switches are case-sensitive", u"/check /install /uninstall", false, SetupMode::None},
    {"lower-case bitness switch does not count", u"/X64", true, SetupMode::TopLevel},
};

TEST(ChooseSetupMode, FollowsTheSwitchOrderAndTheTopLevelConditions) {
  for (const Case& c : kCases) {
    EXPECT_EQ(ChooseSetupMode(c.commandLine, c.helperFolders), c.expected) << c.name;
  }
}

}  // namespace
