// exitwith CODE [MILLISECONDS]: a console program that waits the given time,
// then ends with the given exit code. Stands in for programs the code under
// test runs and waits for.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  if (argc > 2) Sleep(static_cast<DWORD>(wcstoul(argv[2], nullptr, 10)));
  return static_cast<int>(wcstoul(argv[1], nullptr, 10));
}
