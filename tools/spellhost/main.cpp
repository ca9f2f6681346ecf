// spellhost: plays the word processor for a speller DLL. It loads the DLL,
// checks its entry points, opens one session, runs the steps of its command
// line and terminates the session.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "console_text.h"
#include "session_steps.h"
#include "speller_library.h"

namespace {

enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitNoLibrary = 2, ExitSessionFailed = 3 };

void PrintUsage() {
  std::fwprintf(stderr, L"usage: spellhost SPELLER.DLL [step...]\n%ls", kStepsUsage);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    PrintUsage();
    return ExitUsage;
  }
  const auto steps = ParseSteps(argc, argv, 2);
  if (!steps) {
    PrintUsage();
    return ExitUsage;
  }
  SpellerLibrary library;
  std::string error;
  if (!LoadSpellerLibrary(argv[1], library, error)) {
    std::fprintf(stderr, "spellhost: %s\n", error.c_str());
    return ExitNoLibrary;
  }
  spellsession* session = nullptr;
  SpellerInitParams params{};
  const std::uint32_t init = library.Init(&session, &params);
  PrintLine("init: result " + std::to_string(init));
  if (init != ErrorNone) return ExitSessionFailed;
  const bool ran = RunSteps(library, session, *steps);
  const std::uint32_t terminate = library.Terminate(session, 0);
  PrintLine("terminate: result " + std::to_string(terminate));
  std::fflush(stdout);
  return ran && terminate == ErrorNone ? ExitOk : ExitSessionFailed;
}
