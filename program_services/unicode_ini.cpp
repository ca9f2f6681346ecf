#include "program_services/unicode_ini.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>

#include <windows.h>

void CreateUnicodeIniFile(const wchar_t* path) {
  (void)DeleteFileW(path);
  if (FILE* existing = _wfopen(path, L"r")) {
    std::fclose(existing);  // not deleted: leave it unchanged
    return;
  }
  if (errno != ENOENT) {
    return;
  }
  // The UTF-16LE text stream writes the byte-order mark and CR LF line ends.
  FILE* file = _wfopen(path, L"w, ccs=UTF-16LE");
  if (file == nullptr) {
    return;
  }
  std::fputws(L"// UNICODE INI FILE\n", file);
  std::fclose(file);
}
