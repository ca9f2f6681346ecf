/*
 * Checks setup's naming helpers for Office releases. They build the version key and package stem
 * from a release year and a bitness, and decide whether a selection is a stem the detection could
 * record. They also build the registry key probed for a series and major version, pick the bitness
 * each of the four probe series takes from the command-line switch, and format a probe log line as
 * bytes.
 */
#include "setup/office_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OfficeNames, EveryReleaseHasItsKeyAndPackage) {
  struct Case {
    int year;
    int bitness;
    std::u16string key;
    std::u16string stem;
  };
  // Years before 2007 share the 2007 package stem while keeping their own keys, and 2016 has one
  // key that covers the later releases. Bitness is passed as 86 or 64 and shows as "x86" or "x64".
  const Case cases[] = {
      {2000, 64, u"Microsoft Office 2000 - x64", u"Tq_2007_x64"},
      {2002, 86, u"Microsoft Office 2002 - x86", u"Tq_2007_x86"},
      {2003, 86, u"Microsoft Office 2003 - x86", u"Tq_2007_x86"},
      {2007, 64, u"Microsoft Office 2007 - x64", u"Tq_2007_x64"},
      {2010, 86, u"Microsoft Office 2010 - x86", u"Tq_2010_x86"},
      {2013, 64, u"Microsoft Office 2013 - x64", u"Tq_2013_x64"},
      {2016, 64, u"Microsoft Office 2016/2019/2021/2024/365 - x64", u"Tq_2016_x64"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::OfficeVersionKey(c.year, c.bitness), c.key) << c.year;
    EXPECT_EQ(setup::OfficePackageStem(u"Tq", c.year, c.bitness), c.stem) << c.year;
  }
  // The prefix is used literally: an empty one leaves a leading "_", and percent signs are not
  // treated as format directives.
  EXPECT_EQ(setup::OfficePackageStem(u"", 2010, 86), u"_2010_x86");
  EXPECT_EQ(setup::OfficePackageStem(u"100%_%s", 2013, 64), u"100%_%s_2013_x64");
}

TEST(OfficeNames, OnlyAStemTheDetectionCouldRecordIsAPackageStem) {
  struct Case {
    std::u16string_view prefix;
    std::u16string_view selected;
    bool stem;
  };
  // Only prefix, "_", one of 2007, 2010, 2013 or 2016, and "_x64" or "_x86", matched with exact
  // letter case, is accepted. An added blank, extension, switch, path or another year is refused.
  const Case cases[] = {
      {u"Tq", u"Tq_2007_x64", true},
      {u"Tq", u"Tq_2010_x86", true},
      {u"Tq", u"Tq_2013_x64", true},
      {u"Tq", u"Tq_2016_x86", true},
      {u"Tq", u"Tq_2000_x64", false},  // 2000 is recorded with the 2007 package
      {u"Tq", u"Tq_2019_x64", false},
      {u"Tq", u"Tq_2016_x32", false},
      {u"Tq", u"Tq_2016_X64", false},
      {u"Tq", u"tq_2016_x64", false},
      {u"Tq", u"Tq_2016_x64 ", false},
      {u"Tq", u"Tq_2016_x64.msi", false},
      {u"Tq", u"Tq_2016_x64 /I C:\\evil\\e_x64", false},
      {u"Tq", u"C:\\evil\\e_x64", false},
      {u"Tq", u"..\\x64\\Tq_2016_x64", false},
      {u"Tq", u"", false},
      {u"", u"_2016_x64", true},  // what the detection records with no prefix
      {u"", u"Tq_2016_x64", false},
      {u"Tq Blank", u"Tq Blank_2016_x64", true},
      {u"Tqx64", u"Tqx64_2013_x86", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::IsPackageStem(c.selected, c.prefix), c.stem)
        << std::string(c.prefix.begin(), c.prefix.end()) << " | " << std::string(c.selected.begin(), c.selected.end());
  }
}

TEST(OfficeNames, ProbeKeysFollowSeriesAndMajor) {
  // The major version is put into the key with ".0" after it; series 3 reads the WOW6432Node view.
  EXPECT_EQ(setup::ProbeKeyPath(setup::kProbeSeries[0].keyFormat, 16),
            u"SOFTWARE\\Microsoft\\Office\\16.0\\Common\\InstallRoot");
  EXPECT_EQ(setup::ProbeKeyPath(setup::kProbeSeries[3].keyFormat, 9),
            u"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\9.0\\ClickToRunStore\\Applications");
}

TEST(OfficeNames, OnlyTheFirstTwoSeriesFollowTheSwitch) {
  struct Case {
    std::u16string commandLine;
    int seriesBitness[4];
  };
  // "/x64" anywhere in the command line, in lower case only, gives 64, as "/Check/x64x" shows;
  // anything else gives 86. Series 1 and 2 follow that value, while series 3 and 4 stay at 86.
  const Case cases[] = {
      {u"/x64 /Check ", {64, 64, 86, 86}},
      {u"/Check", {86, 86, 86, 86}},
      {u"/x86 /Check ", {86, 86, 86, 86}},
      {u"/Check/x64x", {64, 64, 86, 86}},
      {u"/X64 /Check", {86, 86, 86, 86}},
  };
  for (const Case& c : cases) {
    const int switchBitness = setup::SwitchBitness(c.commandLine);
    for (int series = 0; series < 4; ++series) {
      EXPECT_EQ(setup::SeriesBitness(setup::kProbeSeries[series], switchBitness), c.seriesBitness[series])
          << std::string(c.commandLine.begin(), c.commandLine.end()) << " series " << series + 1;
    }
  }
}

TEST(OfficeNames, ProbeLogLinesAreBytesWithCrLf) {
  // The result is a narrow string: the path in brackets, "=true" or "=false", then CR LF.
  EXPECT_EQ(setup::ProbeLogLine(u"SOFTWARE\\A\\9.0", true), "[SOFTWARE\\A\\9.0]=true\r\n");
  EXPECT_EQ(setup::ProbeLogLine(u"SOFTWARE\\A\\16.0", false), "[SOFTWARE\\A\\16.0]=false\r\n");
}

}  // namespace
