#pragma once
// Rounds of sessions that end together with another host process's: each
// round opens a user dictionary, adds one word of its own, says it is ready
// and waits for the go before SpellerTerminate. Two host programs (or the two
// libraries) sharing a user's dictionary meet this way.
#include <string>

#include "speller_library.h"

struct UserRoundsRequest {
  std::wstring dictionary;
  std::wstring word;   // the round's number is appended
  unsigned rounds = 0;
  std::wstring ready;  // a named semaphore released once per round
  std::wstring go;     // a named semaphore waited for once per round
};

constexpr wchar_t kUserRoundsUsage[] =
    L"       spellhost --user-rounds SPELLER.DLL DICTIONARY WORD ROUNDS READY GO\n"
    L"               per round: a session adds WORD<round> to the user dictionary,\n"
    L"               releases semaphore READY, waits for semaphore GO, terminates\n";

// Prints each failed step and a summary line; true when every round's open,
// addition and SpellerTerminate returned 0.
bool RunUserRounds(const SpellerLibrary& library, const UserRoundsRequest& request);
