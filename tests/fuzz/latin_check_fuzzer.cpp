// The Latin SpellerCheck on arbitrary text, commands, ranges, options,
// settings and record capacities, in one session with a main lexicon, a user
// lexicon and entries in the session lists (speller_check_harness.h has the
// input's layout and the checks).
#include <array>
#include <cstddef>
#include <cstdint>

#include "latin/latin_suggest.h"
#include "latin/suggest_alphabet.h"
#include "speller_check_harness.h"

namespace {

using namespace speller_fuzz;

// Words the sample main lexicon lacks, for the ti/ci, capital V, ligature and
// capitals rules and their suggestions.
constexpr char16_t kUserWords[] = u"gratia\r\nuiam\r\ncaeli\r\nRoma\r\nCatilina\r\n";

spellsession* MakeSession() {
  spellsession* session = nullptr;
  Require(SpellerInit(&session, nullptr) == ErrorNone, "SpellerInit fails");
  OpenLexicon(session, TAVELQUIN_FUZZ_MAIN_LEXICON, LexTypeMain, LatinLanguageId);
  OpenLexicon(session, WriteUserDictionary(kUserWords), LexTypeUser, LatinLanguageId);
  SpellerAddUdr(session, 2, u"ignotum");
  SpellerAddUdr(session, 2, u"c\u0153lum");
  SpellerAddChangeUdr(session, 1, u"amicux", u"amicus");
  SpellerAddChangeUdr(session, 0, u"errrare", u"errare");
  return session;
}

// Units a Latin text is made of, for texts built a byte per character: letters
// (so that words of the lexicons come up), capitals, ligatures, marks the
// settings strip, apostrophes, soft hyphen, digits, punctuation, characters
// the narrowing substitutes, and the zero.
constexpr std::array<char16_t, 64> kTextUnits = {
    u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'i', u'l', u'm', u'n', u'o', u'p', u'q', u'r', u's',
    u't', u'u', u'v', u'x', u'A', u'C', u'E', u'I', u'L', u'M', u'N', u'O', u'Q', u'R', u'U', u'V',
    u'X', u'D', u'\u00E6', u'\u0153', u'\u00C6', u'\u0152', u'\u0101', u'\u0103', u'\u00E2', u'\u00E1',
    u'\u00AD', u'\'', u'\u2019', u'`', u'-', u' ', u'0', u'1', u'4', u',', u'.', u'\u03B1', u'\u2014',
    u'\u20AC', u'\u00C9', u'\u00FF', u'\u008C', u'\u009C', u'e', u's', u'\r', u'\0',
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeUserDataFolder("tavelquin-latin-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Library library{MakeSession(), latinSuggestState, static_cast<std::int32_t>(SuggestAlphabet.size()),
                               RangeEnd::Low32Bits};
  RunOneInput(library, data, size, kTextUnits);
  return 0;
}
