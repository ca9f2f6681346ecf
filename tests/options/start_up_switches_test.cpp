/*
 * Tabulates how ReadStartUpSwitches turns a command line into the five fields that choose a run,
 * and compares each case field by field.
 */
#include "options/start_up_switches.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::u16string commandLine;
  StartUpSwitches expected;  // {needsFolder, variantValue, resetHandOver, handOver, silent}
};

// /LatinMode=1 to 5 give 11, 8, 12, 9 and 3. "/LatinMode=12" gives the same as 1, and 7 needs the
// folder but gives no value. Without "=", LatinMode makes the run silent only. Names are
// case-sensitive, yet found anywhere, even inside "x/LatinMode=4y". Any /ShowOptions= resets the
// hand-over. Only values containing true, True, 1 or checked (either case of c) hand over, so
// "TRUE" does not and "truely" does.
const Case kCases[] = {
    {u"", {false, u"", false, false, false}},
    {u"/LatinMode=1", {true, u"11", false, false, true}},
    {u"/LatinMode=2", {true, u"8", false, false, true}},
    {u"/LatinMode=3", {true, u"12", false, false, true}},
    {u"/LatinMode=4", {true, u"9", false, false, true}},
    {u"/LatinMode=5", {true, u"3", false, false, true}},
    {u"/LatinMode=2 /ShowOptions=false", {true, u"8", true, false, true}},
    {u"/ShowOptions=false", {true, u"", true, false, false}},
    {u"/ShowOptions=", {true, u"", true, false, false}},
    {u"/ShowOptions=TRUE", {true, u"", true, false, false}},
    {u"/ShowOptions=true", {true, u"", true, true, false}},
    {u"/ShowOptions=True", {true, u"", true, true, false}},
    {u"/ShowOptions=1", {true, u"", true, true, false}},
    {u"/ShowOptions=checked", {true, u"", true, true, false}},
    {u"/ShowOptions=Checked", {true, u"", true, true, false}},
    {u"/ShowOptions=truely", {true, u"", true, true, false}},  // a substring search
    {u"/LatinMode=5 /LatinMode=1", {true, u"11", false, false, true}},
    {u"/LatinMode=12", {true, u"11", false, false, true}},
    {u"/LatinMode=7", {true, u"", false, false, true}},
    {u"/LatinMode", {false, u"", false, false, true}},
    {u"/LatinMode 3", {false, u"", false, false, true}},
    {u"/latinmode=3", {false, u"", false, false, false}},
    {u"/LatinMode=3 /ShowOptions=Checked", {true, u"12", true, true, true}},
    {u"x/LatinMode=4y", {true, u"9", false, false, true}},
};

TEST(StartUpSwitches, CommandLinesChooseTheRun) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.commandLine.begin(), c.commandLine.end()));
    const StartUpSwitches read = ReadStartUpSwitches(c.commandLine);
    EXPECT_EQ(read.needsUserDataFolder, c.expected.needsUserDataFolder);
    EXPECT_EQ(read.variantValue, c.expected.variantValue);
    EXPECT_EQ(read.resetHandOver, c.expected.resetHandOver);
    EXPECT_EQ(read.handOver, c.expected.handOver);
    EXPECT_EQ(read.silent, c.expected.silent);
  }
}

}  // namespace
