/*
 * Decides whether one word of the text is known. Cheap acceptances come first, then an
 * all-capitals word is tried as written and in capitalised form, then general lookups run, with
 * enclitics cut and "ci" read as "ti". A word found known is still refused when its letters as
 * written break the case rules. WordJudge looks up the working copy, which it may edit, and uses
 * the as-written bytes only for the case tests. It reports stem_, which each enclitic cut
 * shortens, in both verdicts.
 */
#include "latin/latin_word_judge.h"

#include <span>
#include <string_view>

#include "latin/latin_case.h"
#include "latin/latin_lookup.h"
#include "latin/latin_word_bytes.h"
#include "latin/roman_numerals.h"

namespace {

constexpr char kDigits[] = "0123456789";

class WordJudge {
 public:
  WordJudge(spellsession* session, unsigned char* working, const unsigned char* asWritten, std::uint16_t length)
      : session_(session), working_(working), asWritten_(asWritten), length_(length), stem_(length),
        allCapitals_(IsUpperWord(std::span(asWritten, length))) {}

  JudgedWord Judge() {
    // The order matters: when KnownInCapitals fails after lowering, the working copy stays in its
    // capitalised form, and the general rules then look up that form.
    const bool known = AcceptedWithoutLookup() || KnownInCapitals() || KnownByGeneralRules();
    if (!known || BreaksCaseRules()) return {WordVerdict::Unknown, stem_};
    return {WordVerdict::Known, stem_};
  }

 private:
  bool UppercaseVOnly() const { return session_->variantUppercaseV == 1; }
  bool Option(SpellerOption option) const { return (session_->optionBits & option) != 0; }

  bool Lookup(std::uint16_t length, LookupPass pass) {
    return LookupLatinWord(session_, working_, length, pass) == WordKnown;
  }

  // As written, then with the first letter lowered when it is a capital.
  bool LookupBothPasses(std::uint16_t length) {
    // After KnownInCapitals this tests the raised first letter of the working copy, so ROMA
    // reaches the first-lowered pass as Roma.
    return Lookup(length, PassAsWritten) || (IsCapitalInitial(working_[0]) && Lookup(length, PassFirstLowered));
  }

  bool AcceptedWithoutLookup() const {
    const std::span word(working_, length_);
    // Any one-byte word is accepted, whatever the byte.
    return length_ == 1 || IsDigits(word) || IsRomanNumeral(working_, length_) ||
           (Option(OptionIgnoreDigits) && FindCharOfSet(working_, length_, kDigits) != 0);
  }

  // Scans the whole word as written, enclitic included, not just the stem.
  bool ContainsU() const { return FindCharInPrefix(asWritten_, 'U', length_).has_value(); }

  // ROMA is tried as written, then as Roma, which stays in the working copy.
  bool KnownInCapitals() {
    if (!allCapitals_) return false;
    if (Option(OptionIgnoreAllCaps)) return true;
    if (Lookup(length_, PassAsWritten)) return true;
    // Under the uppercase-V variant a capital word holding U skips the capitalised trial;
    // BreaksCaseRules later refuses it if the U lies within the stem.
    if (UppercaseVOnly() && ContainsU()) return false;
    LowerLatin(std::span(working_, length_), UppercaseVOnly() ? CapitalVToU : CapitalVToV);
    // Lowering then raising the first byte turns ROMA into roma and then Roma.
    working_[0] = RaiseAsciiByte(working_[0]);
    return Lookup(length_, PassFirstLowered);
  }

  bool EndsWith(std::string_view ending) const {
    // The ending must leave at least one byte: a stem that is exactly "que" is never cut.
    if (stem_ <= ending.size()) return false;
    const std::string_view stem(reinterpret_cast<const char*>(working_), stem_);
    return stem.ends_with(ending);
  }

  // Cuts an enclitic written in small letters or in capitals, then looks the
  // rest up; the cut stays for the next ending.
  bool KnownWithoutEnclitic(std::string_view small, std::string_view capitals) {
    if (!EndsWith(small) && !EndsWith(capitals)) return false;
    // Both endings have the same size, so one subtraction serves either case. Example: virumque,
    // stem 8 becomes 5 (virum).
    stem_ = static_cast<std::uint16_t>(stem_ - small.size());
    return LookupBothPasses(stem_);
  }

  // The first "ci" from `from` on read as "ti", then put back; its position.
  std::optional<std::size_t> TryTiForCi(std::size_t from, bool& known) {
    const std::string_view stem(reinterpret_cast<const char*>(working_), stem_);
    const std::size_t at = stem.find("ci", from);
    if (at == std::string_view::npos) return std::nullopt;
    // Only the stem bytes are searched, and the byte is restored after the lookup, so the working
    // copy leaves here unchanged.
    working_[at] = 't';
    known = LookupBothPasses(stem_);
    working_[at] = 'c';
    return at;
  }

  bool KnownAsTiForCi() {
    if (session_->variantTiciVariation == 0) return false;
    bool known = false;
    const auto first = TryTiForCi(0, known);
    if (known || !first) return known;
    // At most two occurrences are tried: the first, then the next one after it.
    TryTiForCi(*first + 1, known);
    return known;
  }

  bool KnownByGeneralRules() {
    return LookupBothPasses(stem_) || KnownWithoutEnclitic("que", "QUE") || KnownWithoutEnclitic("ne", "NE") ||
           KnownWithoutEnclitic("ve", "VE") || KnownAsTiForCi();
  }

  // Judged on the letters as the text spells them.
  bool BreaksCaseRules() const {
    // Only the stem bytes as written are checked, so an enclitic's letters never make a word break
    // these rules.
    if (UppercaseVOnly() && asWritten_[0] == 'U') return true;
    if (UppercaseVOnly() && allCapitals_ && FindCharInPrefix(asWritten_, 'U', stem_)) return true;
    return !allCapitals_ && !IsLowerTail(std::span(asWritten_, stem_));
  }

  spellsession* session_;
  unsigned char* working_;
  const unsigned char* asWritten_;
  const std::uint16_t length_;
  std::uint16_t stem_;
  const bool allCapitals_;
};

}  // namespace

JudgedWord JudgeLatinWord(spellsession* session, unsigned char* working, const unsigned char* asWritten,
                          std::uint16_t length) {
  return WordJudge(session, working, asWritten, length).Judge();
}
