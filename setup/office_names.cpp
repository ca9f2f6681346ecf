/*
 * Builds the names the Office detection works with: the bitness from the command line, registry
 * key paths from a format, the version key and package stem for a release, and the probe log line.
 * IsPackageStem compares a stem against every release at both bitnesses.
 */
#include "setup/office_names.h"

namespace setup {
namespace {

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

int SwitchBitness(std::u16string_view commandLine) {
  return commandLine.find(u"/x64") != std::u16string_view::npos ? 64 : 86;
}

int SeriesBitness(const ProbeSeries& series, int switchBitness) {
  return series.bitnessFromSwitch ? switchBitness : 86;
}

std::u16string ProbeKeyPath(std::u16string_view keyFormat, int major) {
  std::u16string path(keyFormat);
  const std::size_t placeholder = path.find(u"%d");
  // Only the first "%d" is replaced, so for major 16 "...\%d.0\Common\InstallRoot" becomes
  // "...\16.0\Common\InstallRoot".
  if (placeholder != std::u16string::npos) path.replace(placeholder, 2, Decimal(major));
  return path;
}

std::u16string OfficeVersionKey(int year, int bitness) {
  std::u16string key = u"Microsoft Office " + Decimal(year);
  if (year == 2016) key += u"/2019/2021/2024/365";
  return key + u" - x" + Decimal(bitness);
}

std::u16string OfficePackageStem(std::u16string_view prefix, int year, int bitness) {
  // For example, prefix "p", year 2002 and bitness 86 give "p_2007_x86".
  const int packageYear = year < 2007 ? 2007 : year;
  return std::u16string(prefix) + u"_" + Decimal(packageYear) + u"_x" + Decimal(bitness);
}

bool IsPackageStem(std::u16string_view selected, std::u16string_view prefix) {
  for (const OfficeRelease& release : kOfficeReleases) {
    for (const int bitness : {64, 86}) {
      if (selected == OfficePackageStem(prefix, release.year, bitness)) return true;
    }
  }
  return false;
}

std::string ProbeLogLine(std::u16string_view keyPath, bool found) {
  std::string line = "[";
  // Each UTF-16 unit is cut to its low byte, so only an ASCII key path keeps its text in the log.
  for (const char16_t unit : keyPath) line += static_cast<char>(unit);
  line += found ? "]=true\r\n" : "]=false\r\n";
  return line;
}

}  // namespace setup
