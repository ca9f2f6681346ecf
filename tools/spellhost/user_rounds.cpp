/*
 * Runs a given number of speller sessions in step with another process, through two named
 * semaphores that must already exist. Each round inits a session, opens the user dictionary and
 * adds the word with the round number appended, then releases READY, waits up to a minute for GO
 * and terminates the session. Failed opens, additions and terminations are counted and the rounds
 * go on; a failed Init or a missing GO ends the run at once.
 */
#include "user_rounds.h"

#include "console_text.h"

namespace {

constexpr DWORD kGoTimeoutMs = 60000;

// Opens an existing named semaphore and closes it on destruction; copying is deleted so the handle
// is closed only once, and get() is null when the open failed.
class Semaphore {
 public:
  Semaphore(const std::wstring& name, DWORD access) : handle_(OpenSemaphoreW(access, FALSE, name.c_str())) {}
  ~Semaphore() {
    if (handle_) CloseHandle(handle_);
  }
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string Round(unsigned round) { return "round " + std::to_string(round) + ": "; }

// One session up to the moment before SpellerTerminate; false when a step failed.
bool AddOwnWord(const SpellerLibrary& library, spellsession* session, const UserRoundsRequest& request,
                unsigned round) {
  const std::u16string path = FromWide(request.dictionary);
  LexInput input{};
  input.path = path.c_str();
  input.lexType = LexTypeUser;
  input.language = 0;
  LexOutput output{};
  const std::uint32_t opened = library.OpenLex(session, &input, &output);
  if (opened != ErrorNone) {
    PrintLine(Round(round) + "open: result " + std::to_string(opened));
    return false;
  }
  // A word test in round 3 becomes test3.
  const std::u16string word = FromWide(request.word + std::to_wstring(round));
  const std::uint32_t added = library.AddUdr(session, output.lexId, word.c_str());
  if (added != 0) PrintLine(Round(round) + "add: result " + std::to_string(added));
  return added == 0;
}

}  // namespace

bool RunUserRounds(const SpellerLibrary& library, const UserRoundsRequest& request) {
  // ready needs modify rights for ReleaseSemaphore, and go needs SYNCHRONIZE to be waited on.
  const Semaphore ready(request.ready, SEMAPHORE_MODIFY_STATE);
  const Semaphore go(request.go, SYNCHRONIZE);
  if (!ready.get() || !go.get()) {
    PrintLine("cannot open the semaphores");
    return false;
  }
  unsigned failed = 0;
  for (unsigned round = 0; round < request.rounds; ++round) {
    spellsession* session = nullptr;
    SpellerInitParams params{};
    if (library.Init(&session, &params) != ErrorNone) {
      PrintLine(Round(round) + "init failed");
      return false;
    }
    if (!AddOwnWord(library, session, request, round)) ++failed;
    // Released even when the addition failed, so the other process is not kept waiting.
    ReleaseSemaphore(ready.get(), 1, nullptr);
    if (WaitForSingleObject(go.get(), kGoTimeoutMs) != WAIT_OBJECT_0) {
      PrintLine(Round(round) + "no go");
      return false;
    }
    const std::uint32_t terminated = library.Terminate(session, 0);
    if (terminated != ErrorNone) {
      PrintLine(Round(round) + "terminate: result " + std::to_string(terminated));
      ++failed;
    }
  }
  PrintLine("rounds " + std::to_string(request.rounds) + ", failed " + std::to_string(failed));
  return failed == 0;
}
