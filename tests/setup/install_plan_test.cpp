/*
 * Table checks of two helpers. PlanInstall turns a selected stem, the Extension_x64 setting and
 * the system folder into a folder, a package name and a command line. TopLevelInstallExitCode
 * turns the recorded InstallResult text into an exit code. Failures are reported per row.
 */
#include "setup/install_plan.h"

#include <gtest/gtest.h>

namespace {

using namespace setup;

// A fixed system folder, so the expected msiexec command line can be written out in full.
constexpr std::u16string_view kSystem = u"C:\\windows\\system32";

struct PlanCase {
  const char* name;
  std::u16string_view selected;
  std::u16string_view extensionX64;
  std::u16string_view folder;
  std::u16string_view packageName;
  std::u16string_view command;
};

// The rows show that the x64 folder and Extension_x64 apply only when the stem contains lower-case
// "x64" anywhere, so "Tqx64_2013_x86" counts and "_X64" does not. Otherwise the x86 folder and
// ".msi" are used. A package name containing "msi" goes to msiexec with INSTALLFILE and /I, each
// quoted; any other name is started directly in quotes. An empty extension leaves the point in
// place.
const PlanCase kPlanCases[] = {
    {"64-bit msi", u"Tq_2016_x64", u"msi", u"x64", u"Tq_2016_x64.msi",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\"Tq_2016_x64.msi\" /I \"Tq_2016_x64.msi\""},
    {"64-bit exe", u"Tq_2016_x64", u"exe", u"x64", u"Tq_2016_x64.exe", u"\"Tq_2016_x64.exe\""},
    {"32-bit takes msi whatever the extension", u"Tq_2010_x86", u"exe", u"x86", u"Tq_2010_x86.msi",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\"Tq_2010_x86.msi\" /I \"Tq_2010_x86.msi\""},
    {"prefix with x64 makes every selection 64-bit", u"Tqx64_2013_x86", u"exe", u"x64", u"Tqx64_2013_x86.exe",
     u"\"Tqx64_2013_x86.exe\""},
    {"a blank stays inside the one argument", u"Tq Blank_2016_x64", u"msi", u"x64", u"Tq Blank_2016_x64.msi",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\"Tq Blank_2016_x64.msi\" /I \"Tq Blank_2016_x64.msi\""},
    {"missing extension leaves a point", u"Tq_2016_x64", u"", u"x64", u"Tq_2016_x64.", u"\"Tq_2016_x64.\""},
    {"msi anywhere in the name", u"msiTq_2016_x64", u"exe", u"x64", u"msiTq_2016_x64.exe",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\"msiTq_2016_x64.exe\" /I \"msiTq_2016_x64.exe\""},
    {"upper-case X64 is 32-bit", u"Tq_2016_X64", u"exe", u"x86", u"Tq_2016_X64.msi",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\"Tq_2016_X64.msi\" /I \"Tq_2016_X64.msi\""},
    {"empty selection", u"", u"msi", u"x86", u".msi",
     u"\"C:\\windows\\system32\\msiexec.exe\" INSTALLFILE=\".msi\" /I \".msi\""},
};

TEST(PlanInstall, ChoosesFolderPackageAndCommand) {
  for (const PlanCase& c : kPlanCases) {
    const InstallPlan plan = PlanInstall(c.selected, c.extensionX64, kSystem);
    EXPECT_EQ(plan.folder, c.folder) << c.name;
    EXPECT_EQ(plan.packageName, c.packageName) << c.name;
    EXPECT_EQ(plan.command, c.command) << c.name;
  }
}

struct ResultCase {
  std::u16string_view recorded;
  int exitCode;
};

// 0, 3010 and 1641 give 0, and other whole non-negative numbers give themselves. Empty,
// non-numeric, negative and part-numeric text gives 1, as does a number too large for an int.
const ResultCase kResultCases[] = {
    {u"0", 0},       {u"3010", 0},    {u"1641", 0}, {u"1603", 1603}, {u"1602", 1602}, {u"1", 1},
    {u"", 1},        {u"abc", 1},     {u"-1", 1},   {u"12x", 1},     {u"99999999999", 1},
};

TEST(TopLevelInstallExitCode, SuccessCodesGiveZeroFailuresTheirCode) {
  for (const ResultCase& c : kResultCases) {
    EXPECT_EQ(TopLevelInstallExitCode(c.recorded), c.exitCode)
        << std::string(c.recorded.begin(), c.recorded.end());
  }
}

}  // namespace
