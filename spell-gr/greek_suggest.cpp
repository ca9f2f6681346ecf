#include "spell-gr/greek_suggest.h"

#include <span>

#include "engine/normalise.h"
#include "spell-gr/accent_conflict.h"
#include "spell-gr/greek_case.h"
#include "spell-gr/greek_edit_letters.h"
#include "spell-gr/suggestion_list.h"

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kHyphenMinus = u'-';

// The Greek letters and candidate rules that the engine's enumeration runs.
class GreekSuggestRules {
 public:
  using Char = char16_t;

  GreekSuggestRules(spellsession& session, std::u16string_view word, SuggestionBuffer& buffer)
      : session_(session), word_(word), buffer_(buffer), capitalInitial_(!word.empty() && IsGreekCapital(word[0])) {}

  std::int32_t TableLetters() const { return static_cast<std::int32_t>(kGreekEditLetterCount); }

  Char Letter(SuggestEdit operation, std::int32_t letter) const {
    return operation == EditSubstituteVariant ? GreekEditLettersNoTonos[letter] : GreekEditLetters[letter];
  }

  // The whole word lowered (letter 0) or capitalised (letter 1); nothing for
  // a word of fewer than three units.
  bool MakeFirstCharacterVariant(std::span<const Char> word, std::int32_t letter, EditCandidate<Char>& candidate) {
    if (word.size() < 3 || !candidate.Copy(word)) return false;
    return GreekCaseVariant(static_cast<std::uint16_t>(letter), candidate.Storage().first(word.size()));
  }

  CandidateVerdict Test(const SuggestSlot& slot, EditCandidate<Char>& candidate) {
    const std::u16string_view text(candidate.Data(), candidate.Length());
    const std::size_t blank = text.find(kBlank);
    if (blank != std::u16string_view::npos) {
      if (!MaySplitAtBlank(slot) || !AreBothPartsKnown(text, blank)) return CandidateVerdict::NextLetter;
      return Add(text);
    }
    if (!IsKnown(text, 0) && !(capitalInitial_ && IsKnown(text, 1))) return CandidateVerdict::NextLetter;
    return Add(text);
  }

 private:
  bool IsKnown(std::u16string_view word, int pass) {
    char16_t scratch[kWordCapacity];
    return LookupWideWord(&session_, word.data(), scratch, static_cast<std::uint16_t>(word.size()), pass) == 0;
  }

  // A blank comes only from the word itself: it may stand between two words
  // after an insertion, or after a substitution that replaced a hyphen.
  bool MaySplitAtBlank(const SuggestSlot& slot) const {
    if (slot.operation == EditInsert) return true;
    if (slot.operation != EditSubstitute) return false;
    const std::int64_t replaced = static_cast<std::int64_t>(word_.size()) - 1 - slot.position;
    return replaced >= 0 && replaced < static_cast<std::int64_t>(word_.size()) && word_[replaced] == kHyphenMinus;
  }

  // The lookup reads a word by its length, so the part before the blank is
  // looked up in place.
  bool AreBothPartsKnown(std::u16string_view text, std::size_t blank) {
    const std::u16string_view head = text.substr(0, blank);
    const std::u16string_view tail = text.substr(blank + 1);
    return head.size() >= 2 && tail.size() >= 2 && IsKnown(head, 0) && IsKnown(tail, 0);
  }

  // The room test comes first: a known candidate that does not fit ends the
  // call even if the filters below would have dropped it.
  CandidateVerdict Add(std::u16string_view candidate) {
    if (!buffer_.HasRoomFor(candidate.size())) return CandidateVerdict::Stop;
    char16_t entry[kWordCapacity];
    std::uint16_t length = static_cast<std::uint16_t>(candidate.size());
    if (!NormaliseGreekWord(entry, candidate.data(), KeepFirstLetter, length)) return CandidateVerdict::NextLetter;
    const std::u16string_view normalised(entry, length);
    if (HasAccentConflict(normalised)) return CandidateVerdict::NextLetter;
    if (capitalInitial_ && length > 0) entry[0] = GreekUpperLetter(entry[0]);
    if (IsSuggestionListed(normalised, buffer_.Entries())) return CandidateVerdict::NextLetter;
    buffer_.Add(normalised);
    return CandidateVerdict::NextLetter;
  }

  spellsession& session_;
  std::u16string_view word_;
  SuggestionBuffer& buffer_;
  bool capitalInitial_;
};

}  // namespace

SuggestState& GreekSuggestState() {
  static SuggestState state;
  return state;
}

void SuggestGreekWord(spellsession& session, std::uint32_t command, std::u16string_view word, CheckResult& result) {
  SuggestState& state = GreekSuggestState();
  BeginSuggestCommand(state, command);
  SuggestionBuffer buffer(result);
  GreekSuggestRules rules(session, word, buffer);
  RunSuggestCall(state, std::span<const char16_t>(word.data(), word.size()), rules, buffer);
}
