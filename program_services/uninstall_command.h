#pragma once
// The command that removes a package without questions: the Windows
// Installer's "/I" (install) becomes "/X" (remove) and " /passive " is
// appended, so only a progress bar shows.
#include <string>
#include <string_view>

// The first case-sensitive "/I" reads "/X"; a lower-case "/i" and later
// occurrences stay. An UninstallString of 511 units gives 521.
std::u16string MakePassiveUninstallCommand(std::u16string_view uninstallString);

#ifdef _WIN32
#include <windows.h>
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be a UTF-16 unit");
inline std::wstring MakePassiveUninstallCommand(std::wstring_view uninstallString) {
  const std::u16string command = MakePassiveUninstallCommand(
      std::u16string_view(reinterpret_cast<const char16_t*>(uninstallString.data()), uninstallString.size()));
  return std::wstring(reinterpret_cast<const wchar_t*>(command.data()), command.size());
}
#endif
