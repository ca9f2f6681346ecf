// The programs' start-up step, seen from a probe that loads a DLL by its bare
// name: placed beside the probe or in its current directory, where a user's
// program can put it, the DLL loads without the step and not after it.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/common/temp_folder.h"
#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const wchar_t* arguments;
  bool besideTheProgram;  // else in the current directory
  DWORD exitCode;         // 0 loaded, 2 not found
};

TEST(DllSearch, AfterTheStepABareNameIsNotTakenFromTheProgramsOrTheCurrentFolder) {
  const Case cases[] = {
      {"beside the program, no step", L"", true, 0},
      {"beside the program, after the step", L"restricted", true, 2},
      {"in the current directory, no step", L"", false, 0},
      {"in the current directory, after the step", L"restricted", false, 2},
  };
  const fs::path probe = testing_support::WindowsPath(DLL_SEARCH_PROBE_EXE);
  const fs::path library = testing_support::WindowsPath(PROBE_LIBRARY_DLL);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing_support::TempFolder folder;
    const fs::path program = folder.path() / L"program";
    const fs::path current = folder.path() / L"current";
    fs::create_directories(program);
    fs::create_directories(current);
    fs::copy_file(probe, program / L"dll_search_probe.exe");
    fs::copy_file(library, (c.besideTheProgram ? program : current) / L"tavelquin_probe.dll");
    EXPECT_EQ(windriver::RunAndWait((program / L"dll_search_probe.exe").wstring(), c.arguments,
                                    std::chrono::seconds(60), current.wstring()),
              c.exitCode);
  }
}

}  // namespace
