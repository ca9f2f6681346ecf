// The eight speller entry points that behave alike in both libraries. No
// exception leaves them: the list operations throw only when memory runs out.
#include "engine/speller_exports.h"

namespace {

constexpr std::uint32_t kCloseResultHighByte = 0xFF00;

template <typename Body>
std::uint32_t Guarded(Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return ErrorNoMemory;
  }
}

// A list that throws while closing has not been written back.
std::uint32_t CloseList(spellsession* session, std::uint16_t index, std::uint32_t flag) noexcept {
  try {
    return CloseDictionary(session, index, flag);
  } catch (...) {
    return ErrorFileSave;
  }
}

std::uint32_t FailedCloseCode(std::uint32_t closeResult, std::uint16_t typeWord) {
  const std::uint32_t kind = (typeWord & TypeReadOnly) ? ErrorMainLexicon : ErrorUserLexicon;
  return (closeResult & kCloseResultHighByte) | kind;
}

// The session owns its lists: both were made with new.
void FreeSession(spellsession* session) {
  for (std::uint16_t i = 0; i < session->dictionaryCount; ++i) delete session->dictionaries[i];
  delete session;
}

}  // namespace

extern "C" {

// Lists are written back in table order; at the first that fails the session
// is kept, so that a later call can retry from that list on.
std::uint32_t SPELLER_CALL SpellerTerminate(spellsession* spellerId, std::uint32_t flag) {
  if (!spellerId) return ErrorNone;
  spellerId->live = 0;
  for (std::uint16_t i = 0; i < spellerId->dictionaryCount; ++i) {
    dictionary* list = spellerId->dictionaries[i];
    if (!list || list->typeWord == TypeClosed) continue;
    const std::uint32_t result = CloseList(spellerId, i, flag);
    if (result != 0) return FailedCloseCode(result, list->typeWord);
    list->typeWord = TypeClosed;
  }
  FreeSession(spellerId);
  return ErrorNone;
}

std::uint32_t SPELLER_CALL SpellerCloseLex(spellsession*, std::uintptr_t, std::uint32_t) { return ErrorNone; }

std::uint32_t SPELLER_CALL SpellerGetOptions(spellsession* spellerId, std::uint32_t, std::uint32_t* optionBits) {
  if (spellerId && optionBits) *optionBits = spellerId->optionBits;
  return ErrorNone;
}

std::uint32_t SPELLER_CALL SpellerDelUdr(spellsession* spellerId, std::uintptr_t lexId, const char16_t* word) {
  return Guarded([&]() -> std::uint32_t {
    dictionary* list = ListForLexiconId(spellerId, lexId);
    return list && word ? list->remove(word) : ErrorNone;
  });
}

std::uint32_t SPELLER_CALL SpellerClearUdr(spellsession* spellerId, std::uintptr_t lexId) {
  return Guarded([&]() -> std::uint32_t {
    dictionary* list = ListForLexiconId(spellerId, lexId);
    return list ? list->clear() : ErrorNone;
  });
}

std::uint32_t SPELLER_CALL SpellerGetSizeUdr(spellsession* spellerId, std::uintptr_t lexId, std::uint32_t* count) {
  const dictionary* list = ListForLexiconId(spellerId, lexId);
  if (list && count) *count = list->entryCount;
  return ErrorNone;
}

std::uint32_t SPELLER_CALL SpellerGetListUdr(spellsession* spellerId, std::uintptr_t lexId, std::uint32_t start,
                                             CheckResult* result) {
  return Guarded([&]() -> std::uint32_t {
    dictionary* list = ListForLexiconId(spellerId, lexId);
    return list && result ? list->getlist(start, result) : ErrorNone;
  });
}

std::uint32_t SPELLER_CALL SpellerBuiltinUdr(spellsession*, std::uintptr_t) { return ErrorNone; }

}  // extern "C"
