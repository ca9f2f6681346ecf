// The /Check mode of the real program against the registry of the case's
// private prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/temp_folder.h"
#include "tests/setup/setup_program.h"

namespace {

using namespace setup_testing;

// The probes in their order: four series of seven major versions.
const std::wstring kSeries[] = {
    L"SOFTWARE\\Microsoft\\Office\\%d.0\\Common\\InstallRoot",
    L"SOFTWARE\\Microsoft\\Office\\%d.0\\ClickToRunStore\\Applications",
    L"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\%d.0\\Common\\InstallRoot",
    L"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\%d.0\\ClickToRunStore\\Applications",
};
// Major 13 is left out; seven majors in four series make the 28 probes and the 28 log lines
// counted below.
const int kMajors[] = {9, 10, 11, 12, 14, 15, 16};

// Series are numbered from 1; ProbeKey(3, 14), for one, gives
// SOFTWARE\WOW6432Node\Microsoft\Office\14.0\Common\InstallRoot.
std::wstring ProbeKey(int series, int major) {
  std::wstring key = kSeries[series - 1];
  return key.replace(key.find(L"%d"), 2, std::to_wstring(major));
}

// The log of one run in which the probes `found` succeeded.
std::string ProbeLog(const std::vector<std::wstring>& found) {
  std::string log;
  // The expected log runs series by series, each over the majors in ascending order, with one
  // CRLF-ended line per probe.
  for (int series = 1; series <= 4; ++series) {
    for (const int major : kMajors) {
      const std::wstring key = ProbeKey(series, major);
      const bool hit = std::find(found.begin(), found.end(), key) != found.end();
      log += '[';
      // Each wide unit is appended as one byte, which keeps the plain ASCII key names as they are.
      log.append(key.begin(), key.end());
      log += hit ? "]=true\r\n" : "]=false\r\n";
    }
  }
  return log;
}

// The log is compared as raw bytes, one byte per character.
std::string ReadLog(const std::u16string& filename) {
  const auto bytes = testing_support::ReadBytes(UserDataFolder() / std::filesystem::path(filename + u".log"));
  return std::string(bytes.begin(), bytes.end());
}

// Filename names the result and log files, Tavel.ini and Tavel.log; PrefixFilename is the stem of
// each package name written into the results.
const Lines kSetupIni{u"[Setup]", u"Filename=Tavel", u"PrefixFilename=TavelPkg"};

TEST(CheckMode, WithoutOfficeLogsEveryProbeFalseAndRecordsNothing) {
  SetupFolder setup(kSetupIni);
  ASSERT_EQ(setup.Run(L"/x64 /Check "), 0u);
  // With nothing found, no result file is written at all.
  EXPECT_FALSE(std::filesystem::exists(UserDataFolder() / "Tavel.ini"));
  const std::string oneRun = ProbeLog({});
  EXPECT_EQ(std::count(oneRun.begin(), oneRun.end(), '\n'), 28);
  EXPECT_EQ(ReadLog(u"Tavel"), oneRun);

  // A second build's run appends its own 28 lines.
  ASSERT_EQ(setup.Run(L"/x86 /Check "), 0u);
  EXPECT_EQ(ReadLog(u"Tavel"), oneRun + oneRun);
}

struct StagedValue {
  int series;
  int major;
  DWORD type;
  std::vector<unsigned char> data;
  std::wstring valueName = {};  // the series' own when empty
};

// Keeps the terminating zero, so C:\Office, 9 units, becomes 20 bytes.
std::vector<unsigned char> TextBytes(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
  return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

void Stage(const StagedValue& value) {
  // An empty valueName takes Path in the odd series, under InstallRoot, and Word in the even ones,
  // under ClickToRunStore\Applications.
  const std::wstring name = !value.valueName.empty() ? value.valueName : (value.series % 2 == 1 ? L"Path" : L"Word");
  SetRegistryValue(ProbeKey(value.series, value.major), name, value.type, value.data.data(),
                   static_cast<DWORD>(value.data.size()));
}

TEST(CheckMode, RecordsEachInstallationFoundUnderItsYearAndBitness) {
  const std::vector<unsigned char> folder = TextBytes(L"C:\\Office");
  const std::vector<unsigned char> dword{1, 0, 0, 0};
  const std::vector<unsigned char> longPath = TextBytes(L"C:\\" + std::wstring(127, L'o'));  // 130 units, 262 bytes
  struct Case {
    const char* what;
    std::vector<StagedValue> staged;
    std::wstring arguments;
    std::vector<std::u16string> versions;
  };
  // A probe counts when its value exists, whatever its type or data. Majors 9 to 12 take the 2007
  // package, and 14, 15 and 16 take their own. With /x64 the first two series record x64 and the
  // WOW6432Node series record x86. Without /x64 the first series records x86 as well. One year and
  // bitness found twice is listed once.
  const Case cases[] = {
      {"2000 takes the 2007 package", {{1, 9, REG_SZ, folder}}, L"/x64 /Check ",
       {u"Microsoft Office 2000 - x64=\"TavelPkg_2007_x64\""}},
      {"2002 through a number", {{2, 10, REG_DWORD, dword}}, L"/x64 /Check ",
       {u"Microsoft Office 2002 - x64=\"TavelPkg_2007_x64\""}},
      {"2003 through an empty binary value", {{3, 11, REG_BINARY, {}}}, L"/x64 /Check ",
       {u"Microsoft Office 2003 - x86=\"TavelPkg_2007_x86\""}},
      {"2007 through an empty text", {{4, 12, REG_SZ, TextBytes(L"")}}, L"/x64 /Check ",
       {u"Microsoft Office 2007 - x86=\"TavelPkg_2007_x86\""}},
      {"2010 in the second series", {{2, 14, REG_SZ, folder}}, L"/x64 /Check ",
       {u"Microsoft Office 2010 - x64=\"TavelPkg_2010_x64\""}},
      {"a path too long for the buffer still counts", {{1, 15, REG_SZ, longPath}}, L"/x64 /Check ",
       {u"Microsoft Office 2013 - x64=\"TavelPkg_2013_x64\""}},
      {"2016 stands for its successors", {{4, 16, REG_SZ, folder}}, L"/x64 /Check ",
       {u"Microsoft Office 2016/2019/2021/2024/365 - x86=\"TavelPkg_2016_x86\""}},
      {"the same key found twice is listed once", {{1, 16, REG_SZ, folder}, {2, 16, REG_SZ, folder}}, L"/x64 /Check ",
       {u"Microsoft Office 2016/2019/2021/2024/365 - x64=\"TavelPkg_2016_x64\""}},
      {"without /x64 the first series record 86", {{1, 14, REG_SZ, folder}, {3, 14, REG_SZ, folder}}, L"/Check",
       {u"Microsoft Office 2010 - x86=\"TavelPkg_2010_x86\""}},
      {"several in probe order", {{3, 9, REG_SZ, folder}, {1, 16, REG_SZ, folder}, {2, 12, REG_SZ, folder}},
       L"/x64 /Check ",
       {u"Microsoft Office 2016/2019/2021/2024/365 - x64=\"TavelPkg_2016_x64\"",
        u"Microsoft Office 2007 - x64=\"TavelPkg_2007_x64\"", u"Microsoft Office 2000 - x86=\"TavelPkg_2007_x86\""}},
      {"a key without the value is no find", {{1, 14, REG_SZ, folder, L"Other"}}, L"/x64 /Check ", {}},
      {"major 13 is not probed", {{1, 13, REG_SZ, folder}}, L"/x64 /Check ", {}},
  };
  // One setup folder serves every case; clearing both Office trees and the result files first
  // keeps one case's finds out of the next.
  SetupFolder setup(kSetupIni);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteRegistryTree(L"SOFTWARE\\Microsoft\\Office");
    DeleteRegistryTree(L"SOFTWARE\\WOW6432Node\\Microsoft\\Office");
    RemoveResultFiles(u"Tavel");
    std::vector<std::wstring> found;
    for (const StagedValue& value : c.staged) {
      Stage(value);
      // A value under another name and a key of major 13 are staged, but their probes stay false
      // in the expected log.
      if (value.valueName.empty() && value.major != 13) found.push_back(ProbeKey(value.series, value.major));
    }
    ASSERT_EQ(setup.Run(c.arguments), 0u);
    // Each value stands in the quotation marks that make it come back exactly.
    EXPECT_EQ(ResultSection(u"Tavel", u"Tavel"), c.versions);
    // FoundVersion reads true only when something was listed; otherwise it is absent and reads as
    // empty.
    EXPECT_EQ(ResultText(u"Tavel", u"Tavel_success", u"FoundVersion"), c.versions.empty() ? u"" : u"true");
    // The comparison expects just one run's lines, so RemoveResultFiles clears the log too.
    EXPECT_EQ(ReadLog(u"Tavel"), ProbeLog(found));
  }
}

// A package stem with Greek letters and a percent sign must come back exactly, which the UTF-16
// mark FF FE at the start of Tavel.ini allows.
TEST(CheckMode, ResultFileIsUtf16SoAnyPackageStemSurvives) {
  SetupFolder setup({u"[Setup]", u"Filename=Tavel", u"PrefixFilename=Ταβελ_100%"});
  SetRegistryText(ProbeKey(1, 14), L"Path", u"C:\\Office");
  ASSERT_EQ(setup.Run(L"/x64 /Check "), 0u);
  const auto bytes = testing_support::ReadBytes(UserDataFolder() / "Tavel.ini");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  EXPECT_EQ(ResultText(u"Tavel", u"Tavel", u"Microsoft Office 2010 - x64"), u"Ταβελ_100%_2010_x64");
}

}  // namespace
