// The lookups that ask every open list of a session's table in turn.
#include "engine/normalise.h"
#include "engine/session.h"

namespace {

enum LookupResult : int { Known = 0, Unknown = 1 };

// Closed lists are skipped; secondary lexicons answer only while the host asks for them.
bool Consulted(const spellsession& session, const dictionary& list) {
  if (list.typeWord == TypeClosed) return false;
  if (list.typeWord == TypeSecondaryLexicon) return (session.optionBits & OptionSecondaryLexicons) != 0;
  return true;
}

// The narrow walk tests the secondary bit alone, so it also passes over user
// lexicons (0x42) while the host does not ask for secondary lexicons.
bool ConsultedNarrow(const spellsession& session, const dictionary& list) {
  if (list.typeWord == TypeClosed) return false;
  if (list.typeWord & TypeSecondaryLexicon) return (session.optionBits & OptionSecondaryLexicons) != 0;
  return true;
}

template <typename IsConsulted, typename Find>
int WalkTable(const spellsession& session, IsConsulted consulted, Find findIn) {
  for (std::uint16_t i = 0; i < session.dictionaryCount; ++i) {
    dictionary* list = session.dictionaries[i];
    if (list && consulted(session, *list) && findIn(*list) != 0) return Known;
  }
  return Unknown;
}

LowerFirst FirstLetterFor(int pass) { return pass != 0 ? LowerFirstLetter : KeepFirstLetter; }

}  // namespace

int LookupWideWord(spellsession* session, const char16_t* word, char16_t* out, std::uint16_t length, int pass) {
  if (out) out[0] = 0;
  char16_t normalised[kWordCapacity];
  // A word too long for any list is unknown, never looked up cut short.
  if (!word || !NormaliseGreekWord(normalised, word, FirstLetterFor(pass), length)) return Unknown;
  std::uint32_t found = 0;
  return WalkTable(*session, Consulted, [&](dictionary& list) { return list.findw(normalised, &found, length); });
}

int LookupWord(spellsession* session, const unsigned char* word, unsigned char* out, std::uint16_t length, int pass) {
  if (out) out[0] = 0;
  unsigned char normalised[kWordCapacity];
  if (!word || !NormaliseWord(normalised, word, FirstLetterFor(pass), length)) return Unknown;
  std::uint32_t found = 0;
  return WalkTable(*session, ConsultedNarrow, [&](dictionary& list) { return list.find(normalised, &found, length); });
}
