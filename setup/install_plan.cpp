/*
 * Turns a selected version into the folder, package name and command line to run, and judges
 * installer exit codes, both in the run itself and in the top-level run that reads the recorded
 * text.
 */
#include "setup/install_plan.h"

#include <charconv>
#include <string>

#include "setup/quoted_text.h"

namespace setup {

InstallPlan PlanInstall(std::u16string_view selectedVersion, std::u16string_view extensionX64,
                        std::u16string_view systemFolder) {
  InstallPlan plan;
  plan.packageName = selectedVersion;
  if (selectedVersion.find(u"x64") != std::u16string_view::npos) {
    plan.folder = u"x64";
    plan.packageName += u'.';
    plan.packageName += extensionX64;
  } else {
    plan.folder = u"x86";
    plan.packageName += u".msi";
  }
  const std::u16string quotedName = Quoted(plan.packageName);
  // The test covers the whole name including its extension, so "p_2010_x86.msi" goes through
  // msiexec, while an x64 package whose extension holds no "msi" is started directly.
  if (plan.packageName.find(u"msi") == std::u16string::npos) {
    plan.command = quotedName;
    return plan;
  }
  plan.command = u"\"";
  plan.command += systemFolder;
  plan.command += u"\\msiexec.exe\" INSTALLFILE=" + quotedName + u" /I " + quotedName;
  return plan;
}

bool IsInstallSuccess(std::uint32_t exitCode) {
  return exitCode == 0 || exitCode == 1641 || exitCode == 3010;
}

int TopLevelInstallExitCode(std::u16string_view recordedResult) {
  std::string digits;
  for (char16_t unit : recordedResult) {
    // Any non-digit, including a sign, gives 1 at once; from_chars then rejects empty text and
    // values beyond 32 bits, such as "4294967296".
    if (unit < u'0' || unit > u'9') return 1;
    digits += static_cast<char>(unit);
  }
  std::uint32_t code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 1;
  if (IsInstallSuccess(code)) return 0;
  return static_cast<int>(code);
}

}  // namespace setup
