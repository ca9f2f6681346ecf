/*
 * Looks a narrow Latin word up in a session's lists and offers two byte searches. LookupLatinWord
 * puts the word into its lookup form once. It then asks each list that IsConsulted admits, in
 * session order, and returns at the first find that reports a match. A word that cannot be
 * normalised is unknown without any list being asked.
 */
#include "latin/latin_lookup.h"

#include <cstring>

#include "latin/normalise_latin_word.h"

namespace {

bool IsConsulted(const dictionary& list, std::uint32_t optionBits, LookupPass pass) {
  if (list.typeWord == TypeClosed) return false;
  if (list.typeWord == TypeSecondaryLexicon && !(optionBits & OptionSecondaryLexicons)) return false;
  // TypeCapitalPassOnly is tested as a bit of typeWord, so a list carrying it is asked only on the
  // first-lowered pass, whatever its other bits; the two checks above compare typeWord whole.
  if ((list.typeWord & TypeCapitalPassOnly) && pass != PassFirstLowered) return false;
  return true;
}

}  // namespace

LookupResult LookupLatinWord(spellsession* session, const unsigned char* word, std::uint16_t length,
                             LookupPass pass) {
  unsigned char normalised[kWordCapacity];
  std::uint16_t normalisedLength = length;
  const LowerFirst lowerFirst = pass == PassFirstLowered ? LowerFirstLetter : KeepFirstLetter;
  const CapitalV capitalV = session->variantUppercaseV == 1 ? CapitalVToU : CapitalVToV;
  if (!NormaliseLatinWord(normalised, word, lowerFirst, capitalV, normalisedLength)) return WordUnknown;
  for (std::uint16_t i = 0; i < session->dictionaryCount; ++i) {
    dictionary* list = session->dictionaries[i];
    if (!IsConsulted(*list, session->optionBits, pass)) continue;
    std::uint32_t out = 0;
    if (list->find(normalised, &out, normalisedLength) != 0) return WordKnown;
  }
  return WordUnknown;
}

unsigned char FindCharOfSet(const unsigned char* bytes, std::size_t count, const char* set) {
  for (std::size_t i = 0; i < count && bytes[i] != 0; ++i) {
    if (std::strchr(set, bytes[i]) != nullptr) return bytes[i];
  }
  return 0;
}

std::optional<std::size_t> FindCharInPrefix(const unsigned char* bytes, unsigned char value, std::size_t count) {
  if (bytes == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    if (bytes[i] == value) return i;
  }
  return std::nullopt;
}
