#pragma once
// What the Office detection probes and how it names what it finds: the four
// registry series, the major versions with their years, the keys and package
// stems written to the versions section, and the lines of the probe log.
#include <array>
#include <string>
#include <string_view>

namespace setup {

struct ProbeSeries {
  std::u16string_view keyFormat;  // under HKEY_LOCAL_MACHINE, "%d" takes the major version
  std::u16string_view valueName;
  bool bitnessFromSwitch;         // else always 86
};

inline constexpr std::array<ProbeSeries, 4> kProbeSeries{{
    {u"SOFTWARE\\Microsoft\\Office\\%d.0\\Common\\InstallRoot", u"Path", true},
    {u"SOFTWARE\\Microsoft\\Office\\%d.0\\ClickToRunStore\\Applications", u"Word", true},
    {u"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\%d.0\\Common\\InstallRoot", u"Path", false},
    {u"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\%d.0\\ClickToRunStore\\Applications", u"Word", false},
}};

struct OfficeRelease {
  int major;
  int year;
};

// In probe order; 13 was never released.
inline constexpr std::array<OfficeRelease, 7> kOfficeReleases{{
    {9, 2000}, {10, 2002}, {11, 2003}, {12, 2007}, {14, 2010}, {15, 2013}, {16, 2016},
}};

// 64 when the command line holds "/x64" (case-sensitive), else 86.
int SwitchBitness(std::u16string_view commandLine);

int SeriesBitness(const ProbeSeries& series, int switchBitness);

// The key format with its "%d" replaced by the major version.
std::u16string ProbeKeyPath(std::u16string_view keyFormat, int major);

// "Microsoft Office 2010 - x64"; 2016 stands for its successors too.
std::u16string OfficeVersionKey(int year, int bitness);

// "prefix_2010_x64"; the releases before 2007 take the 2007 package.
std::u16string OfficePackageStem(std::u16string_view prefix, int year, int bitness);

// True only for a stem that the detection could have recorded with this
// prefix: one of OfficePackageStem's results, compared exactly. The /Install
// mode runs elevated on a value the user's own programs can write, so nothing
// else may name its package.
bool IsPackageStem(std::u16string_view selected, std::u16string_view prefix);

// "[key path]=true" or "=false" with CR LF, one byte per character.
std::string ProbeLogLine(std::u16string_view keyPath, bool found);

}  // namespace setup
