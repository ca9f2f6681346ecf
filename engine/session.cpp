#include "engine/session.h"

namespace {

constexpr std::uint16_t kSessionListCount = 3;
constexpr std::uint32_t kLexiconIdMask = 0xFFFF;

}  // namespace

int AddDictionary(spellsession* session, dictionary* list) {
  if (!session || !list || session->dictionaryCount >= kMaxDictionaries) return 0;
  session->dictionaries[session->dictionaryCount++] = list;
  return 1;
}

std::uint32_t CloseDictionary(spellsession* session, std::uint16_t index, std::uint32_t flag) {
  if (session->live != 0) return 0;
  // An index past the table names no list: there is nothing to close.
  if (index >= session->dictionaryCount || !session->dictionaries[index]) return 0;
  return session->dictionaries[index]->close(flag);
}

std::uint32_t CloseDictionaryAt(spellsession* session, const std::uint16_t* index) {
  return index ? CloseDictionary(session, *index, 0) : 0;
}

std::uint16_t UdrTypeToIndex(std::uint32_t udrType) {
  const auto kind = static_cast<std::uint16_t>(udrType & kLexiconIdMask);
  // Kinds 3 and up count from ChangeAlways: 3 and 4 name it and IgnoreAlways again.
  return kind < kSessionListCount ? kind : static_cast<std::uint16_t>(kind - 2);
}

dictionary* ListForLexiconId(spellsession* session, std::uintptr_t lexId) {
  if (!session) return nullptr;
  const auto index = static_cast<std::uint16_t>(lexId & kLexiconIdMask);
  return index < session->dictionaryCount ? session->dictionaries[index] : nullptr;
}
