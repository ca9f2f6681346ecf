// dll_search_probe [restricted]: loads tavelquin_probe.dll by its bare name,
// after the programs' start-up step when asked. Exit code 0: loaded; 2: not
// found; 3: the step failed.
#include <windows.h>

#include <string>

#include "program_services/dll_search.h"

int wmain(int argc, wchar_t** argv) {
  const bool restricted = argc > 1 && std::wstring(argv[1]) == L"restricted";
  if (restricted && !RestrictDllSearchToSystemFolder()) return 3;
  return LoadLibraryW(L"tavelquin_probe.dll") != nullptr ? 0 : 2;
}
