/*
 * Starts and describes a Latin session. InitLatinSession gets a record from the allocators and
 * sets its start values. It then makes one list per row of kSessionLists, in order, and adds each
 * one. If any list cannot be made, DiscardSession closes and deletes the lists already added and
 * then the record, and the caller's pointer stays unwritten. SpellerInit runs this with the
 * nothrow allocators behind the exception guard.
 */
#include "latin/latin_session.h"

#include <new>

#include "engine/dicdictionary.h"
#include "engine/speller_exports.h"
#include "latin/entry_guard.h"
#include "latin/latin_identity.h"

namespace {

// Session lists are never written back, whatever the flag.
constexpr std::uint32_t kDiscardCloseFlag = 1;

spellsession* NewSession() { return new (std::nothrow) spellsession{}; }

dictionary* NewSessionList(const SessionListRow& row) {
  // nothrow new turns a failed allocation into null, which InitLatinSession reports as
  // ErrorNoMemory; a create() returning 0 is treated the same way.
  auto* list = new (std::nothrow) dicdictionary(row.type);
  if (list == nullptr) return nullptr;
  if (list->create(row.name, LatinLanguageId, row.type) == 0) {
    delete list;
    return nullptr;
  }
  return list;
}

void SetStartValues(spellsession& session, std::uint32_t hostParams) {
  session.logUnknownWords = 0;
  session.unknownWordsPath[0] = 0;
  session.hostParams = hostParams;
  session.live = 1;
  session.optionBits = kLatinStartOptions;
  // DiscardSession walks the lists up to this count, so it must be 0 before the first list is
  // added.
  session.dictionaryCount = 0;
  session.variantUppercaseV = 0;
  session.variantAccentedVowels = 0;
  session.variantTiciVariation = 0;
}

// Undoes a start that ran out of memory: lists last made first.
void DiscardSession(spellsession* session) {
  // i-- > 0 tests before decrementing: with a count of 2 the body sees 1 then 0, and a count of 0
  // runs nothing.
  for (std::uint16_t i = session->dictionaryCount; i-- > 0;) {
    dictionary* list = session->dictionaries[i];
    (void)list->close(kDiscardCloseFlag);
    delete list;
  }
  delete session;
}

}  // namespace

const SessionAllocators& DefaultSessionAllocators() {
  static constexpr SessionAllocators allocators{NewSession, NewSessionList};
  return allocators;
}

std::uint32_t InitLatinSession(spellsession** spellerId, std::uint32_t hostParams,
                               const SessionAllocators& allocators) {
  spellsession* session = allocators.newSession();
  if (session == nullptr) return ErrorNoMemory;
  SetStartValues(*session, hostParams);
  for (const SessionListRow& row : kSessionLists) {
    dictionary* list = allocators.newSessionList(row);
    if (list == nullptr) {
      DiscardSession(session);
      return ErrorNoMemory;
    }
    (void)AddDictionary(session, list);
  }
  *spellerId = session;
  return ErrorNone;
}

extern "C" std::uint32_t SPELLER_CALL SpellerVersion(SpellerVersionInfo* info) {
  info->vendorText = kVersionVendorText;
  info->apiVersion = kApiVersion;
  for (std::size_t i = 0; i < kLatinVendorNumbers.size(); ++i) info->vendorNumbers[i] = kLatinVendorNumbers[i];
  return ErrorNone;
}

extern "C" std::uint32_t SPELLER_CALL SpellerInit(spellsession** spellerId, SpellerInitParams* params) {
  return GuardedEntry(ErrorNoMemory, [&] {
    // Nothing reads the host's value again; a missing record is taken as 0.
    const std::uint32_t hostParams = params != nullptr ? params->firstValue : 0;
    return InitLatinSession(spellerId, hostParams, DefaultSessionAllocators());
  });
}
