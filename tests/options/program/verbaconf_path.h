#pragma once
// Verbaconf64.exe as built, as a Windows path (the build folder is drive Z:).
#include <string>

namespace verbaconf_test {

inline std::wstring VerbaconfPath() {
  std::wstring path = L"Z:";
  for (const char c : std::string(VERBACONF64_PATH)) path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
  return path;
}

}  // namespace verbaconf_test
