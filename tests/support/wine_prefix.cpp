/*
 * Writes the version name as the Version string under HKCU\Software\Wine.
 */
#include "tests/support/wine_prefix.h"

#include <windows.h>

namespace testing_support {

bool SetWindowsVersion(const std::wstring& version) {
  // Counts the terminating zero: L"win81" is 6 units, 12 bytes.
  const DWORD bytes = static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine", L"Version", REG_SZ, version.c_str(),
                         bytes) == ERROR_SUCCESS;
}

}  // namespace testing_support
