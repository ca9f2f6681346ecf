/*
 * Turns '/'-separated build paths into Windows paths on drive Z: by prefixing "Z:" and swapping
 * each slash for a backslash, and places a helper's file name in the helper program folder.
 */
#include "tests/support/helper_programs.h"

#include <algorithm>

namespace testing_support {

std::wstring WindowsPath(const std::string& unixPath) {
  std::wstring path = L"Z:" + std::wstring(unixPath.begin(), unixPath.end());  // ASCII build paths
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

std::wstring HelperProgram(const std::wstring& name) {
  return WindowsPath(TAVELQUIN_TEST_PROGRAMS_DIR) + L"\\" + name;
}

}  // namespace testing_support
