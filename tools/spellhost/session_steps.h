#pragma once
// The steps of one speller session, as the command line lists them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speller_library.h"

enum class StepKind {
  Version,
  Language,
  OpenLexicon,
  Options,
  Suggest,
  SuggestItems,
  SuggestMore,
  Verify,
  Add,
  Delete,
  Size
};

struct Step {
  StepKind kind;
  std::uint32_t number = 0;  // language, lexicon kind, option bits, capacity or lexicon id
  std::wstring text;         // path or word
};

constexpr wchar_t kStepsUsage[] =
    L"steps, run in order:\n"
    L"  --version            print the library's version record\n"
    L"  --language ID        language of the lexicons opened after it (default 1142)\n"
    L"  --main PATH          open a main lexicon\n"
    L"  --user PATH          open a user lexicon\n"
    L"  --lex KIND PATH      open a lexicon of any kind (2 user, 4 main)\n"
    L"  --options BITS       set the option bits (SpellerSetOptions)\n"
    L"  --suggest UNITS      with each later --verify, print the first bufferful of\n"
    L"                       suggestions of each unknown word, UNITS per call\n"
    L"  --items N            at most N suggestions per call (default 16)\n"
    L"  --more               go on with CommandSuggestMore until the speller is done\n"
    L"  --verify FILE        verify a UTF-8 text and print its unknown words\n"
    L"  --add ID WORD        add a word to the list with that lexicon id\n"
    L"  --delete ID WORD     delete a word from that list\n"
    L"  --size ID            print the number of entries of that list\n";

// The steps of argv[first] on; nullopt when an option is unknown or lacks
// its arguments.
std::optional<std::vector<Step>> ParseSteps(int argc, wchar_t** argv, int first);

// Runs the steps on the session, printing what each returned. False when a
// step could not run at all (a text that cannot be read).
bool RunSteps(const SpellerLibrary& library, spellsession* session, const std::vector<Step>& steps);
