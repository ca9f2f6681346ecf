/*
 * Supplies the Latin rules that the shared suggestion enumeration calls for each candidate.
 * PrepareWord trims the host's text and lowers an all-capital word. Test accepts a candidate when
 * it is known, or when its stem is known after enclitic cuts. It then rebuilds the candidate in
 * lookup form with the enclitics put back, restores the word's case, and adds it unless it is
 * already listed.
 */
#include "latin/latin_suggest_rules.h"

#include <algorithm>
#include <optional>

#include "engine/normalise.h"
#include "latin/enclitic_cut.h"
#include "latin/latin_case.h"
#include "latin/latin_lookup.h"
#include "latin/normalise_latin_word.h"
#include "latin/suggest_alphabet.h"
#include "latin/suggestion_listed.h"
#include "latin/variant_transform.h"

namespace {

constexpr std::size_t kSuggestionCapacity = EditCandidate<unsigned char>::kCapacity;

bool IsCapitalInitial(unsigned char byte) {
  // 0x8C is Windows-1252's capital Œ, the value latin_case.h gives for it.
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDD) || byte == 0x8C;
}

std::size_t TextLength(const unsigned char* text, std::size_t limit) {
  return static_cast<std::size_t>(std::find(text, text + limit, 0) - text);
}

}  // namespace

PreparedWord PrepareWord(const unsigned char* narrowedText, std::uintptr_t length, std::uint32_t optionBits) {
  PreparedWord word;
  // The length is clamped to the text before its zero, searched within kWordCapacity - 1 bytes: a
  // length of 600 over a five-byte text gives a five-byte word.
  const std::size_t textLength = TextLength(narrowedText, kWordCapacity - 1);
  word.length = std::min<std::uintptr_t>(length, textLength);
  std::copy(narrowedText, narrowedText + word.length, word.bytes);
  word.bytes[word.length] = 0;
  // Unless OptionIgnoreAllCaps is set, "ROMA" becomes "roma" and wordCase records this so
  // MatchCase can raise the suggestions again.
  if (!(optionBits & OptionIgnoreAllCaps) && IsUpperWord(word.Units())) {
    LowerAnsi(word.bytes);
    word.wordCase = WordLoweredFromCapitals;
  }
  return word;
}

std::int32_t LatinSuggestRules::TableLetters() const { return static_cast<std::int32_t>(SuggestAlphabet.size()); }

unsigned char LatinSuggestRules::Letter(SuggestEdit, std::int32_t letter) const { return SuggestAlphabet[letter]; }

bool LatinSuggestRules::MakeFirstCharacterVariant(std::span<const Char> word, std::int32_t letter,
                                                  EditCandidate<Char>& candidate) {
  if (!candidate.Copy(word)) return false;
  std::size_t length = candidate.Length();
  if (!ApplyVariantTransform(letter, candidate.Storage(), length)) return false;
  candidate.SetLength(length);
  return true;
}

CandidateVerdict LatinSuggestRules::Test(const SuggestSlot&, EditCandidate<Char>& candidate) {
  if (std::ranges::find(candidate.Units(), ' ') != candidate.Units().end()) return CandidateVerdict::NextLetter;
  // As verification does: the whole candidate first, an enclitic cut only
  // when it is unknown, so that bene or nomine is found without a stem.
  EncliticCuts cuts;
  std::size_t stem = candidate.Length();
  // For "ueniatque", unknown whole, "que" is cut and "ueniat" is looked up; if that is unknown
  // too, "ve" then "ne" are tried on the shortened stem, each once.
  while (!IsKnown(candidate.Data(), stem)) {
    const std::optional<std::size_t> cut = cuts.CutNext(candidate.Units().first(stem));
    if (!cut) return CandidateVerdict::NextLetter;
    stem = *cut;
  }
  candidate.SetLength(stem);

  unsigned char normalised[kWordCapacity];
  std::uint16_t normalisedLength = static_cast<std::uint16_t>(stem);
  if (!NormaliseLatinWord(normalised, candidate.Data(), KeepFirstLetter, CapitalVToV, normalisedLength)) {
    return CandidateVerdict::NextLetter;
  }
  unsigned char suggestion[kSuggestionCapacity];
  // The stem in lookup form plus the cut endings must leave one byte for the closing zero.
  if (normalisedLength + cuts.TotalLength() >= kSuggestionCapacity) return CandidateVerdict::NextLetter;
  unsigned char* const end = cuts.PutBack(std::copy_n(normalised, normalisedLength, suggestion));
  *end = 0;
  const std::size_t length = static_cast<std::size_t>(end - suggestion);
  MatchCase(suggestion, length);

  if (!buffer_.HasRoomFor(length)) return CandidateVerdict::Stop;
  const std::span<const unsigned char> text(suggestion, length);
  if (IsStrippedSuggestionListed(buffer_.Entries(), text, session_->variantAccentedVowels)) {
    return CandidateVerdict::NextLetter;
  }
  AddEntry(text);
  return CandidateVerdict::NextLetter;
}

bool LatinSuggestRules::IsKnown(const unsigned char* candidate, std::size_t length) const {
  if (session_ == nullptr || length >= kWordCapacity) return false;
  // The list lookup only reads the session.
  spellsession* session = const_cast<spellsession*>(session_);
  const auto count = static_cast<std::uint16_t>(length);
  if (LookupLatinWord(session, candidate, count, PassAsWritten) == WordKnown) return true;
  // The lookup with the first letter lowered runs only when the host's word starts with a capital
  // (A-Z, 0xC0-0xDD or Œ).
  return IsCapitalInitial(word_.bytes[0]) && LookupLatinWord(session, candidate, count, PassFirstLowered) == WordKnown;
}

// Capitals as the word had them: all of them when it was all capitals (or
// as far as the suggestion reaches), else only an initial one.
void LatinSuggestRules::MatchCase(unsigned char* suggestion, std::size_t length) const {
  if (word_.wordCase == WordLoweredFromCapitals) UpperAnsi(suggestion);
  const std::span<const unsigned char> word = word_.Units();
  // Only as many leading bytes as the suggestion has are tested: for the word "ROMAnus" and a
  // four-byte suggestion, "ROMA" passes and the whole suggestion is raised.
  if (IsUpperWord(word.first(std::min(length, word.size())))) {
    UpperAnsi(suggestion);
  } else if (!word.empty() && IsUpperWord(word.first(1))) {
    // RaiseAsciiByte leaves a non-ASCII initial unchanged, so a suggestion starting with œ or an
    // accented letter keeps it small.
    suggestion[0] = RaiseAsciiByte(suggestion[0]);
  }
}

void LatinSuggestRules::AddEntry(std::span<const unsigned char> suggestion) {
  char16_t entry[kSuggestionCapacity];
  std::copy(suggestion.begin(), suggestion.end(), entry);
  entry[suggestion.size()] = 0;
  // Each byte is widened by value into one UTF-16 unit before FixLigatureCodes sees the zero-ended
  // entry.
  FixLigatureCodes(entry);
  buffer_.Add(std::u16string_view(entry, suggestion.size()));
}
