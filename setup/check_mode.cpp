/*
 * Carries out the /Check mode: for each probe series and each Office release it builds a registry
 * key path, tests whether the named value exists under HKEY_LOCAL_MACHINE, logs the probe and
 * writes each hit into the result file. Key paths, names and log lines come from setup's helpers.
 * The log path, file name and prefix come from shared setup state, which must be filled before
 * RunCheckMode.
 */
#include "setup/check_mode.h"

#include <share.h>
#include <stdio.h>

#include <string>

#include "setup/office_names.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

// Paths of this length or more count as absent before the registry is asked.
constexpr std::size_t kKeyPathCapacity = 260;
constexpr DWORD kProbeValueBytes = 260;

// Opened, appended to and closed per line, shared; a lost line changes nothing.
void AppendProbeLogLine(const std::string& line) {
  // An empty log path turns logging off.
  if (g_probeLogPath[0] == 0) return;
  // Binary append mode writes the line's bytes unchanged, and the file stays open to other readers
  // and writers meanwhile.
  FILE* log = _wfsopen(g_probeLogPath, L"ab", _SH_DENYNO);
  if (log == nullptr) return;
  (void)fwrite(line.data(), 1, line.size(), log);
  (void)fclose(log);
}

bool OfficeValueExists(const std::u16string& keyPath, const std::u16string& valueName) {
  if (keyPath.size() >= kKeyPathCapacity) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, setup::Wide(keyPath), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  BYTE value[kProbeValueBytes] = {};
  DWORD size = sizeof value;
  // The type is not asked for, so a value of any type counts.
  const LONG status = RegQueryValueExW(key, setup::Wide(valueName), nullptr, nullptr, value, &size);
  (void)RegCloseKey(key);
  // A value too long for the buffer is there all the same: Office is installed.
  return status == ERROR_SUCCESS || status == ERROR_MORE_DATA;
}

}  // namespace

bool ProbeOfficeKey(std::u16string_view keyFormat, int major, std::u16string_view valueName) {
  const std::u16string keyPath = setup::ProbeKeyPath(keyFormat, major);
  const bool found = OfficeValueExists(keyPath, std::u16string(valueName));
  AppendProbeLogLine(setup::ProbeLogLine(keyPath, found));
  return found;
}

void RecordOfficeVersion(int year, int bitness) {
  const std::u16string_view filename = setup::Text16(g_filename);
  WriteResultText(setup::VersionsSection(filename), setup::OfficeVersionKey(year, bitness),
                  setup::OfficePackageStem(setup::Text16(g_prefixFilename), year, bitness));
  // Written again for each version found, always with the same value.
  WriteResultText(setup::SuccessSection(filename), u"FoundVersion", u"true");
}

int RunCheckMode(const WCHAR* commandLine) {
  const int switchBitness = setup::SwitchBitness(setup::Text16(commandLine));
  for (const setup::ProbeSeries& series : setup::kProbeSeries) {
    for (const setup::OfficeRelease& release : setup::kOfficeReleases) {
      // Every series is tried with every release, so one run may record several versions and
      // bitnesses.
      if (ProbeOfficeKey(series.keyFormat, release.major, series.valueName)) {
        RecordOfficeVersion(release.year, setup::SeriesBitness(series, switchBitness));
      }
    }
  }
  return 0;
}
