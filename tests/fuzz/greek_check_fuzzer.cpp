// The Greek SpellerCheck on arbitrary text, commands, ranges, options and
// record capacities, in one session with a main lexicon, a user lexicon and
// words in a session list (speller_check_harness.h has the input's layout
// and the checks).
#include <array>
#include <cstddef>
#include <cstdint>

#include "speller_check_harness.h"
#include "spell-gr/greek_edit_letters.h"
#include "spell-gr/greek_suggest.h"

namespace {

using namespace speller_fuzz;

// Words the sample main lexicon lacks: with a monotonic tonos (which the
// lookup turns into oxia), with an apostrophe, a capital, a circumflex.
constexpr char16_t kUserWords[] = u"λόγοι\r\nκαλῶς\r\nτοῦτ\u2019\r\nἈθηνᾶ\r\nῆλ\u1F71\r\n";

spellsession* MakeSession() {
  spellsession* session = nullptr;
  Require(SpellerInit(&session, nullptr) == ErrorNone, "SpellerInit fails");
  OpenLexicon(session, TAVELQUIN_FUZZ_MAIN_LEXICON, LexTypeMain, GreekLanguageId);
  OpenLexicon(session, WriteUserDictionary(kUserWords), LexTypeUser, GreekLanguageId);
  for (const char16_t* word : {u"λ\u1F79γος", u"καλ\u1F79ς", u"ἀλλ\u2019", u"ὁ", u"θε\u1F78ς ἀγαθ\u1F79ς"}) {
    SpellerAddUdr(session, 2, word);
  }
  return session;
}

// Units a Greek text is made of, for texts built a byte per character: small
// and capital letters, tonos and oxia vowels, breathings, circumflexes, iota
// subscripts, the signs the normaliser rewrites or drops, word-ending
// punctuation, Latin letters, digits, a blank, a hyphen and the zero.
constexpr std::array<char16_t, 64> kTextUnits = {
    u'α', u'β', u'γ', u'δ', u'ε', u'ζ', u'η', u'θ', u'ι', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'ρ',
    u'σ', u'ς', u'τ', u'υ', u'φ', u'χ', u'ω', u'Α', u'Θ', u'Λ', u'Σ', u'\u1F08', u'\u03AC', u'\u03CC',
    u'\u03AD', u'\u03AE', u'\u1F71', u'\u1F79', u'\u1F70', u'\u1F00', u'\u1F10', u'\u1F41', u'\u1FC6',
    u'\u1FF6', u'\u1FF3', u'\u1FB3', u'\u1F90', u'\u0374', u'\u1FBF', u'\u1FBD', u'\u2019', u'\'',
    u'\u00AD', u'\u0387', u'\u037E', u'\u00B7', u'\u0384', u' ', u'-', u',', u'.', u'1', u'a', u'Q',
    u'\u03B0', u'\u0390', u'\u1FFF', u'\0',
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeUserDataFolder("tavelquin-greek-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Library library{MakeSession(), GreekSuggestState(),
                               static_cast<std::int32_t>(kGreekEditLetterCount), RangeEnd::WholeLength};
  RunOneInput(library, data, size, kTextUnits);
  return 0;
}
