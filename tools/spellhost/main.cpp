// spellhost: plays the word processor for a speller DLL. It loads the DLL,
// checks its entry points, opens one session, runs the steps of its command
// line and terminates the session. With --hyphenate it plays it for a
// hyphenator DLL instead and prints the breaks of the Greek words of a text.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

#include "console_text.h"
#include "hyphenation.h"
#include "hyphenator_library.h"
#include "session_steps.h"
#include "speller_library.h"
#include "user_rounds.h"

namespace {

// A bad command line gives 1, a DLL that cannot be loaded gives 2, and a failed session step or
// termination gives 3.
enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitNoLibrary = 2, ExitSessionFailed = 3 };

void PrintUsage() {
  std::fwprintf(stderr,
                L"usage: spellhost SPELLER.DLL [step...]\n"
                L"       spellhost --hyphenate HYPHENATOR.DLL FILE\n"
                L"               print the breaks of the Greek words of a UTF-8 text\n%ls%ls",
                kUserRoundsUsage, kStepsUsage);
}

// Init must succeed before anything else; once it has, Terminate runs even when the text cannot be
// read, and either failure gives ExitSessionFailed.
int RunHyphenator(const wchar_t* libraryPath, const wchar_t* textPath) {
  HyphenatorLibrary library;
  std::string error;
  if (!LoadHyphenatorLibrary(libraryPath, library, error)) {
    std::fprintf(stderr, "spellhost: %s\n", error.c_str());
    return ExitNoLibrary;
  }
  PrintHyphenatorVersion(library);
  HyphenatorId id = 0;
  const std::uint32_t init = library.Init(&id);
  PrintLine("init: result " + std::to_string(init) + ", id " + std::to_string(id));
  // With a failed Init there is no session to terminate, so it returns at once.
  if (init != 0) return ExitSessionFailed;
  const bool ran = HyphenateFile(library, id, textPath);
  const std::uint32_t terminate = library.Terminate(id);
  PrintLine("terminate: result " + std::to_string(terminate));
  std::fflush(stdout);
  return ran && terminate == 0 ? ExitOk : ExitSessionFailed;
}

int RunUserRoundsCommand(wchar_t** argv) {
  SpellerLibrary library;
  std::string error;
  if (!LoadSpellerLibrary(argv[2], library, error)) {
    std::fprintf(stderr, "spellhost: %s\n", error.c_str());
    return ExitNoLibrary;
  }
  // The arguments sit at fixed places guaranteed by wmain's argc == 8 check; ROUNDS is read in
  // base 10, and text that is not a number reads as 0, which runs no rounds.
  UserRoundsRequest request{argv[3], argv[4], static_cast<unsigned>(std::wcstoul(argv[5], nullptr, 10)), argv[6],
                            argv[7]};
  const bool ran = RunUserRounds(library, request);
  std::fflush(stdout);
  return ran ? ExitOk : ExitSessionFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    PrintUsage();
    return ExitUsage;
  }
  // Only the first argument selects the mode; any other first argument is taken as a speller DLL
  // path.
  if (std::wstring_view(argv[1]) == L"--hyphenate") {
    if (argc != 4) {
      PrintUsage();
      return ExitUsage;
    }
    return RunHyphenator(argv[2], argv[3]);
  }
  if (std::wstring_view(argv[1]) == L"--user-rounds") {
    if (argc != 8) {
      PrintUsage();
      return ExitUsage;
    }
    return RunUserRoundsCommand(argv);
  }
  // Steps begin at argv[2]; with no steps at all, the session is only opened and terminated.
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
  // Init fills in the session pointer; params stay all zero.
  spellsession* session = nullptr;
  SpellerInitParams params{};
  const std::uint32_t init = library.Init(&session, &params);
  PrintLine("init: result " + std::to_string(init));
  if (init != ErrorNone) return ExitSessionFailed;
  const bool ran = RunSteps(library, session, *steps);
  const std::uint32_t terminate = library.Terminate(session, 0);
  PrintLine("terminate: result " + std::to_string(terminate));
  // Output is flushed before the exit code is returned.
  std::fflush(stdout);
  // Success needs every step to have run and a terminate that returned ErrorNone.
  return ran && terminate == ErrorNone ? ExitOk : ExitSessionFailed;
}
