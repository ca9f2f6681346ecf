/*
 * Loads the package's setup.ini, found beside the running program, into process-wide state, then
 * builds the per-user file paths. LoadSetupIni must run before InitUserPaths. It fills
 * g_packageSetupIniPath, which every read here needs, and g_filename, which InitUserPaths uses as
 * the stem of the result and log file names. When the package path is empty, every read leaves its
 * target empty.
 */
#include "setup/setup_ini.h"

#include <shlobj.h>

#include <vector>

#include "setup/setup_paths.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

// A Setup value read whole into `out`, or "" when absent or too long for it.
template <std::size_t N>
void ReadWholeSetupValue(const WCHAR* key, WCHAR (&out)[N]) {
  out[0] = 0;
  if (g_packageSetupIniPath[0] == 0) return;
  // The call is given N + 1 units, so a value of N units or more comes back cut, with length N.
  // Only a length below N fits `out` with its terminator. With N = 256, a 300-unit value returns
  // 256 and is dropped, while a 255-unit value is copied.
  WCHAR value[N + 1] = {};  // one unit more tells a cut value from one that fits
  const DWORD length = GetPrivateProfileStringW(L"Setup", key, L"", value, N + 1, g_packageSetupIniPath);
  if (length < N) setup::CopyInto(out, setup::Text16(value, length));
}

void FindPackageSetupIni() {
  WCHAR module[setup::kModulePathCapacity] = {};
  const DWORD length = GetModuleFileNameW(nullptr, module, setup::kModulePathCapacity);
  // A length equal to the capacity means the module path was cut, so the ini path stays empty
  // instead of being built from a partial path.
  const bool whole = length > 0 && length < setup::kModulePathCapacity;
  setup::CopyInto(g_packageSetupIniPath, whole ? setup::PackageSetupIniPath(setup::Text16(module, length)) : u"");
}

}  // namespace

void LoadSetupIni() {
  FindPackageSetupIni();
  ReadWholeSetupValue(L"Filename", g_filename);
  ReadWholeSetupValue(L"PrefixFilename", g_prefixFilename);
  setup::IniEntryList setupEntries;
  ReadIniSection(g_packageSetupIniPath, L"Setup", setupEntries);
  setup::InsertFirstOfEachKey(setupEntries, SetupSectionMap);
  ReadIniSection(g_packageSetupIniPath, L"OldVersions", OldVersionList);
}

int InitUserPaths() {
  WCHAR localAppData[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData))) return 1;
  const std::u16string folder = setup::UserDataFolderIn(setup::Text16(localAppData));
  // Returning here leaves the three user paths untouched: they stay empty from start-up.
  if (folder.empty()) return 1;
  (void)CreateDirectoryW(setup::Wide(folder), nullptr);  // usually there already
  const std::u16string_view filename = setup::Text16(g_filename);
  setup::CopyInto(g_resultIniPath, setup::UserFilePath(folder, filename, u".ini"));
  setup::CopyInto(g_probeLogPath, setup::UserFilePath(folder, filename, u".log"));
  // An empty stem with "setup.ini" as the suffix gives the folder followed directly by setup.ini.
  setup::CopyInto(g_userSetupIniPath, setup::UserFilePath(folder, u"", u"setup.ini"));
  return 0;
}

void ReadIniSection(const WCHAR* path, const WCHAR* section, setup::IniEntryList& entries) {
  if (path == nullptr || path[0] == 0) return;
  std::vector<WCHAR> block(setup::kSectionCapacity, 0);
  const DWORD returned = GetPrivateProfileSectionW(section, block.data(), setup::kSectionCapacity, path);
  // The whole buffer is passed as a view, and `returned` tells AppendSectionEntries how many units
  // the call actually wrote.
  setup::AppendSectionEntries(setup::Text16(block.data(), block.size()), returned, entries);
}
