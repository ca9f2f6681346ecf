// SpellerAddUdr and SpellerAddChangeUdr: entries added to the session's lists.
#include <cstring>

#include "engine/normalise.h"
#include "engine/speller_exports.h"
#include "latin/entry_guard.h"

namespace {

constexpr unsigned char kBlank = 0x20;

std::uint32_t AddToList(spellsession* session, std::uintptr_t lexId, const char16_t* word) {
  if (session == nullptr) return ErrorNone;
  dictionary* list = ListForLexiconId(session, lexId);
  if (list == nullptr) return ErrorNone;
  return list->add(word);
}

// "word replacement" in single bytes; false when either is missing or the two
// with their blank exceed 511 bytes (the entry is refused rather than cut).
bool BuildChangeEntry(const char16_t* word, const char16_t* replacement, unsigned char (&entry)[kWordCapacity]) {
  unsigned char narrowWord[kWordCapacity];
  unsigned char narrowReplacement[kWordCapacity];
  if (word == nullptr || replacement == nullptr) return false;
  if (!NarrowToAnsi(narrowWord, word) || !NarrowToAnsi(narrowReplacement, replacement)) return false;
  const std::size_t wordLength = std::strlen(reinterpret_cast<const char*>(narrowWord));
  const std::size_t replacementLength = std::strlen(reinterpret_cast<const char*>(narrowReplacement));
  if (wordLength + 1 + replacementLength >= kWordCapacity) return false;
  std::memcpy(entry, narrowWord, wordLength);
  entry[wordLength] = kBlank;
  std::memcpy(entry + wordLength + 1, narrowReplacement, replacementLength + 1);
  return true;
}

// Each byte becomes the UTF-16 unit of the same value; the list's add narrows
// the entry back byte for byte.
void WidenBytes(const unsigned char (&bytes)[kWordCapacity], char16_t (&wide)[kWordCapacity]) {
  std::size_t i = 0;
  for (; bytes[i] != 0; ++i) wide[i] = bytes[i];
  wide[i] = 0;
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerAddUdr(spellsession* spellerId, std::uintptr_t lexId,
                                                     const char16_t* word) {
  return GuardedEntry(ErrorNoMemory, [&] { return AddToList(spellerId, lexId, word); });
}

extern "C" std::uint32_t SPELLER_CALL SpellerAddChangeUdr(spellsession* spellerId, std::uint32_t udrType,
                                                           const char16_t* word, const char16_t* replacement) {
  return GuardedEntry(ErrorNoMemory, [&] {
    unsigned char entry[kWordCapacity] = {};
    if (!BuildChangeEntry(word, replacement, entry)) return static_cast<std::uint32_t>(ErrorUserLexicon);
    char16_t wide[kWordCapacity];
    WidenBytes(entry, wide);
    return AddToList(spellerId, UdrTypeToIndex(udrType), wide);
  });
}
