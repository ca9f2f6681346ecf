#pragma once
// The resumable suggestion enumeration that both spell checkers run: single
// edits of the word, operation by operation from EditSubstituteVariant down
// to EditSwap, position by position, letter by letter. Its position lives in
// a SuggestState that each library keeps once for the whole process, so that
// CommandSuggestMore goes on where the last suggestion call stopped.
//
// A library plugs in a Rules object:
//   using Char = ...;                              // unsigned char or char16_t
//   std::int32_t TableLetters() const;             // letters per position of 4, 3 and 1
//   Char Letter(SuggestEdit operation, std::int32_t letter) const;
//   // EditSubstituteVariant at the first character: false for no candidate.
//   bool MakeFirstCharacterVariant(std::span<const Char> word, std::int32_t letter,
//                                  EditCandidate<Char>& candidate);
//   // Looks the candidate up and, when it is known, adds its entry through
//   // the SuggestionBuffer (whose room rule makes a Stop). The candidate
//   // may be changed in place.
//   CandidateVerdict Test(const SuggestSlot& slot, EditCandidate<Char>& candidate);
// The driver builds every other candidate itself, drops empty ones (they end
// the letters of their position) and keeps the state.
#include <cstdint>
#include <span>

#include "engine/edit_candidate.h"
#include "engine/speller_api.h"
#include "engine/suggestion_buffer.h"

enum SuggestEdit : std::int32_t {
  EditSwap = 0,
  EditInsert = 1,
  EditDelete = 2,
  EditSubstitute = 3,
  EditSubstituteVariant = 4,
};

// All three are 0 when a library is loaded, so a CommandSuggestMore before any
// CommandSuggest runs EditSwap alone; SuggestOperation is -1 once the
// enumeration has run out.
struct SuggestState {
  std::int32_t SuggestOperation = 0;
  std::int32_t SuggestPosition = 0;
  std::int32_t SuggestLetter = 0;
};

struct SuggestSlot {
  SuggestEdit operation;
  std::int32_t position;
  std::int32_t letter;
};

enum class CandidateVerdict {
  NextLetter,    // unknown, filtered out or added: go on
  NextPosition,  // the rest of this position's letters give nothing
  Stop,          // a known candidate did not fit: the call ends here
};

// CommandSuggest starts the enumeration afresh; CommandSuggestMore (and any
// other command) leaves the state as the last suggestion call left it.
void BeginSuggestCommand(SuggestState& state, std::uint32_t command);

// Letters tried at each position: the letter table for 4, 3 and 1, one for the rest.
constexpr std::int32_t LettersPerPosition(std::int32_t operation, std::int32_t tableLetters) {
  return operation == EditDelete || operation == EditSwap ? 1 : tableLetters;
}

namespace suggest_detail {

template <class Rules>
bool MakeCandidate(Rules& rules, std::span<const typename Rules::Char> word, const SuggestSlot& slot,
                   EditCandidate<typename Rules::Char>& candidate) {
  const std::int32_t n = static_cast<std::int32_t>(word.size());
  const std::int32_t p = slot.position;
  switch (slot.operation) {
    case EditSubstituteVariant:
      if (p == n - 1) return rules.MakeFirstCharacterVariant(word, slot.letter, candidate);
      [[fallthrough]];
    case EditSubstitute:
      // Substitutions run from the last character back to the first.
      if (p < n) return candidate.Substitute(word, n - 1 - p, rules.Letter(slot.operation, slot.letter));
      return candidate.Copy(word);
    case EditDelete:
      return candidate.Delete(word, p < n ? p : n - 1);
    case EditInsert:
      return candidate.Insert(word, p, rules.Letter(slot.operation, slot.letter));
    case EditSwap:
      if (p == 0) return candidate.Clear();
      if (p < n) return candidate.Swap(word, p - 1);
      return candidate.Delete(word, n - 1);
  }
  return false;
}

}  // namespace suggest_detail

enum class EnumerationEnd { Exhausted, Stopped };

// Runs from the stored state until a candidate does not fit (the state then
// rests on the slot after it) or every operation has run (SuggestOperation -1).
template <class Rules>
EnumerationEnd RunSuggestEnumeration(SuggestState& state, std::span<const typename Rules::Char> word, Rules& rules) {
  EditCandidate<typename Rules::Char> candidate;
  const std::int32_t n = static_cast<std::int32_t>(word.size());
  for (; state.SuggestOperation >= 0; --state.SuggestOperation, state.SuggestPosition = 0, state.SuggestLetter = 0) {
    const std::int32_t letters = LettersPerPosition(state.SuggestOperation, rules.TableLetters());
    for (; state.SuggestPosition <= n; ++state.SuggestPosition, state.SuggestLetter = 0) {
      for (; state.SuggestLetter < letters; ++state.SuggestLetter) {
        const SuggestSlot slot{static_cast<SuggestEdit>(state.SuggestOperation), state.SuggestPosition,
                               state.SuggestLetter};
        if (!suggest_detail::MakeCandidate(rules, word, slot, candidate)) continue;
        if (candidate.Empty()) break;
        const CandidateVerdict verdict = rules.Test(slot, candidate);
        if (verdict == CandidateVerdict::NextPosition) break;
        if (verdict == CandidateVerdict::Stop) {
          ++state.SuggestLetter;
          return EnumerationEnd::Stopped;
        }
      }
    }
  }
  return EnumerationEnd::Exhausted;
}

// One suggestion call after BeginSuggestCommand, with the list already
// started by the SuggestionBuffer: runs the enumeration unless it has run out
// and ends the call with its status (8 when exhausted, the room rule's at a
// stop) and charsUsed.
template <class Rules>
void RunSuggestCall(SuggestState& state, std::span<const typename Rules::Char> word, Rules& rules,
                    SuggestionBuffer& buffer) {
  if (state.SuggestOperation < 0) {
    buffer.Finish(StatusSuggestionsDone);
    return;
  }
  const EnumerationEnd end = RunSuggestEnumeration(state, word, rules);
  buffer.Finish(end == EnumerationEnd::Stopped ? buffer.StopStatus() : StatusSuggestionsDone);
}
