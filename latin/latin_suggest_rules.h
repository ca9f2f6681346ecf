#pragma once
// The Latin side of the suggestion enumeration: the letter table, the
// whole-word variants, and the test that turns a known candidate into an
// entry (enclitics cut and put back, normalised, cased like the word,
// duplicates dropped, ligatures widened to Œ and œ).
#include <cstdint>
#include <span>

#include "engine/edit_candidate.h"
#include "engine/session.h"
#include "engine/suggest_enumeration.h"
#include "engine/suggestion_buffer.h"

// Whether the word asked about was all capitals and lowered before the edits.
enum WordCase : bool { WordAsWritten = false, WordLoweredFromCapitals = true };

// The word asked about, as the enumeration edits it: its first N bytes of the
// narrowed text, lowered when it was all capitals (unless the host asked to
// leave such words alone).
struct PreparedWord {
  unsigned char bytes[kWordCapacity] = {};
  std::size_t length = 0;
  WordCase wordCase = WordAsWritten;

  std::span<const unsigned char> Units() const { return {bytes, length}; }
};

// `length` counts from the start of the zero-ended `narrowedText` (read
// within kWordCapacity bytes); beyond the text's end it takes the whole text.
PreparedWord PrepareWord(const unsigned char* narrowedText, std::uintptr_t length, std::uint32_t optionBits);

class LatinSuggestRules {
 public:
  using Char = unsigned char;

  // `session` may be null: then no candidate is known.
  LatinSuggestRules(const spellsession* session, const PreparedWord& word, SuggestionBuffer& buffer)
      : session_(session), word_(word), buffer_(buffer) {}

  std::int32_t TableLetters() const;
  Char Letter(SuggestEdit operation, std::int32_t letter) const;
  bool MakeFirstCharacterVariant(std::span<const Char> word, std::int32_t letter, EditCandidate<Char>& candidate);
  CandidateVerdict Test(const SuggestSlot& slot, EditCandidate<Char>& candidate);

 private:
  bool IsKnown(const unsigned char* candidate, std::size_t length) const;
  void MatchCase(unsigned char* suggestion, std::size_t length) const;
  void AddEntry(std::span<const unsigned char> suggestion);

  const spellsession* session_;
  const PreparedWord& word_;
  SuggestionBuffer& buffer_;
};
