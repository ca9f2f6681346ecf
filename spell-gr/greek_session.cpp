// The Greek library's version, session start and options.
#include <new>

#include "engine/dicdictionary.h"
#include "engine/session.h"
#include "engine/settings.h"
#include "engine/speller_exports.h"
#include "spell-gr/greek_library.h"

namespace {

// One of the lists that every new session gets: the name passed to create, and the list type.
struct SessionListRow {
  const char16_t* name;
  std::uint16_t type;
};

// Table order gives the lists their indexes 0, 1 and 2.
constexpr SessionListRow kSessionLists[] = {
    {u"ChangeOnce", TypeChangeOnce},
    {u"ChangeAlways", TypeChangeAlways},
    {u"IgnoreAlways", TypeIgnoreAlways},
};

// Makes and registers one list. Once AddDictionary succeeds, the session owns the list. On any
// failure the list is deleted here, so the session never holds a list that was not added.
bool AppendSessionList(spellsession& session, const SessionListRow& row) {
  auto* list = new (std::nothrow) dicdictionary(row.type);
  if (!list) return false;
  // create answers 0 when it could not allocate the list's blocks.
  if (list->create(row.name, GreekLanguageId, row.type) == 0 || !AddDictionary(&session, list)) {
    delete list;
    return false;
  }
  return true;
}

// Closes the lists made so far, last made first, and frees them with the session.
void DiscardSession(spellsession* session) {
  // The count is lowered before it is read, so dictionaryCount always matches the lists still held
  // and reaches 0 before the session itself is deleted.
  while (session->dictionaryCount > 0) {
    dictionary* list = session->dictionaries[--session->dictionaryCount];
    list->close(1);
    delete list;
  }
  delete session;
}

// *spellerId is written only after all three lists exist. If any list fails, the lists made so far
// are closed and the session is freed. For example, a failure at IgnoreAlways closes ChangeAlways
// and then ChangeOnce.
std::uint32_t InitGreekSession(spellsession** spellerId, SpellerInitParams* params) {
  auto* session = new (std::nothrow) spellsession{};
  if (!session) return ErrorNoMemory;
  session->logUnknownWords = 0;
  session->hostParams = reinterpret_cast<std::uintptr_t>(params);
  session->live = 1;
  session->optionBits = kGreekInitialOptionBits;
  session->dictionaryCount = 0;
  for (const SessionListRow& row : kSessionLists) {
    if (!AppendSessionList(*session, row)) {
      DiscardSession(session);
      return ErrorNoMemory;
    }
  }
  *spellerId = session;
  return ErrorNone;
}

}  // namespace

extern "C" {

std::uint32_t SPELLER_CALL SpellerVersion(SpellerVersionInfo* info) {
  // The host gets a pointer to the library's constant text, not a copy.
  info->vendorText = kGreekVersionVendorText;
  info->apiVersion = kApiVersion;
  for (int i = 0; i < 4; ++i) info->vendorNumbers[i] = kGreekVendorNumbers[i];
  return ErrorNone;
}

std::uint32_t SPELLER_CALL SpellerInit(spellsession** spellerId, SpellerInitParams* params) {
  try {
    return InitGreekSession(spellerId, params);
  } catch (...) {
    return ErrorNoMemory;
  }
}

// The whole option word is replaced by value, not single bits. logUnknownWords is read from the
// settings again on every call, and the log is prepared only when that value is nonzero. A failure
// there returns ErrorNoMemory but keeps the option bits already stored.
std::uint32_t SPELLER_CALL SpellerSetOptions(spellsession* spellerId, std::uint32_t optionId, std::uint32_t value) {
  if (!spellerId) return ErrorNullSession;
  spellerId->optionBits = value;
  spellerId->optionId = optionId;
  try {
    spellerId->logUnknownWords = static_cast<std::int32_t>(ReadSetting(spellerId, u"logUnknownWords"));
    if (spellerId->logUnknownWords != 0) PrepareUnknownWordsLog(spellerId);
  } catch (...) {
    return ErrorNoMemory;
  }
  return ErrorNone;
}

}  // extern "C"
