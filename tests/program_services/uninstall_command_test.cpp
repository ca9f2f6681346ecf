/*
 * Checks MakePassiveUninstallCommand, which turns a stored uninstall string into a command. The
 * first upper-case /I becomes /X, and everything else is kept as it stands. " /passive " is
 * appended every time, even to an empty string, and the longest value of 511 units comes back
 * whole.
 */
#include "program_services/uninstall_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* name;
  std::u16string uninstallString;
  std::u16string command;
};

// Only an upper-case /I right after the slash is changed, even when nothing follows it; a
// lower-case /i or a bare slash is left alone.
const Case kCases[] = {
    {"installer entry", u"MsiExec.exe /I{6A1D2F3C-0B4E-4C5D-9E8F-1A2B3C4D5E6F}",
     u"MsiExec.exe /X{6A1D2F3C-0B4E-4C5D-9E8F-1A2B3C4D5E6F} /passive "},
    {"only the first /I", u"MsiExec.exe /I{A} /I{B}", u"MsiExec.exe /X{A} /I{B} /passive "},
    {"lower-case /i kept", u"MsiExec.exe /i{A}", u"MsiExec.exe /i{A} /passive "},
    {"uninstaller program", u"\"C:\\Program Files\\Kbd\\unins000.exe\"",
     u"\"C:\\Program Files\\Kbd\\unins000.exe\" /passive "},
    {"/I at the very end", u"x.exe /I", u"x.exe /X /passive "},
    {"slash alone", u"x.exe /", u"x.exe / /passive "},
    {"empty", u"", u" /passive "},
};

TEST(MakePassiveUninstallCommand, ChangesTheFirstInstallSwitchAndAppendsPassive) {
  for (const Case& c : kCases) {
    EXPECT_EQ(MakePassiveUninstallCommand(c.uninstallString), c.command) << c.name;
  }
}

TEST(MakePassiveUninstallCommand, LongestValueIsNotCut) {
  // The 14 units of prefix plus 497 digits make 511, and the 10 units of " /passive " bring the
  // command to 521.
  const std::u16string longest = u"MsiExec.exe /I" + std::u16string(511 - 14, u'7');
  const std::u16string command = MakePassiveUninstallCommand(longest);
  ASSERT_EQ(command.size(), 521u);
  EXPECT_EQ(command.substr(0, 14), u"MsiExec.exe /X");
  EXPECT_EQ(command.substr(14, 497), longest.substr(14));
  EXPECT_EQ(command.substr(511), u" /passive ");
}

}  // namespace
