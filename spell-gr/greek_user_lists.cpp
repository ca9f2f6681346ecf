// Words the host adds to the session's lists.
#include "engine/session.h"
#include "engine/speller_exports.h"
#include "platform/utf16.h"

namespace {

// "word replacement" in one entry; false when either is missing or the entry
// would not fit the 511 units of a list entry (refused rather than cut).
bool BuildChangeEntry(char16_t (&entry)[kWordCapacity], const char16_t* word, const char16_t* replacement) {
  entry[0] = 0;
  return word && replacement && platform::AppendWhole(entry, kWordCapacity, {word, platform::BoundedLength(word, kWordCapacity)}) &&
         platform::AppendWhole(entry, kWordCapacity, u" ") &&
         platform::AppendWhole(entry, kWordCapacity,
                               {replacement, platform::BoundedLength(replacement, kWordCapacity)});
}

}  // namespace

extern "C" {

std::uint32_t SPELLER_CALL SpellerAddUdr(spellsession* spellerId, std::uintptr_t lexId, const char16_t* word) {
  dictionary* list = ListForLexiconId(spellerId, lexId);
  if (!list) return ErrorNone;
  try {
    return list->addw(word);
  } catch (...) {
    return ErrorNoMemory;  // the word set could not grow
  }
}

std::uint32_t SPELLER_CALL SpellerAddChangeUdr(spellsession* spellerId, std::uint32_t udrType, const char16_t* word,
                                               const char16_t* replacement) {
  char16_t entry[kWordCapacity] = {};
  if (!BuildChangeEntry(entry, word, replacement)) return ErrorUserLexicon;
  dictionary* list = ListForLexiconId(spellerId, UdrTypeToIndex(udrType));
  if (!list) return ErrorNone;
  try {
    return list->addw(entry);
  } catch (...) {
    return ErrorNoMemory;
  }
}

}  // extern "C"
