/*
 * Returns the system folder's path, or empty text when the platform call fails or the path needs
 * MAX_PATH units or more.
 */
#include "program_services/system_folder.h"

#include <windows.h>

std::wstring SystemFolderPath() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  return std::wstring(folder, length);
}
