// SpellerSetOptions: the host's option word and the user's Latin settings,
// read again at every call.
#include "engine/settings.h"
#include "engine/speller_exports.h"
#include "latin/entry_guard.h"

namespace {

// ReadSetting's unsigned results are stored in signed 32-bit fields; later code compares them by
// value, as the lookup does with variantUppercaseV == 1.
void ReadLatinSettings(spellsession& session) {
  session.variantUppercaseV = static_cast<std::int32_t>(ReadSetting(&session, u"variant-uppercaseV"));
  session.variantAccentedVowels = static_cast<std::int32_t>(ReadSetting(&session, u"variant-accentedVowels"));
  session.variantTiciVariation = static_cast<std::int32_t>(ReadSetting(&session, u"variant-ticiVariation"));
  session.logUnknownWords = static_cast<std::int32_t>(ReadSetting(&session, u"logUnknownWords"));
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerSetOptions(spellsession* spellerId, std::uint32_t optionId,
                                                         std::uint32_t value) {
  // A null session is refused before the guard, so this path gives ErrorNullSession rather than
  // ErrorNoMemory.
  if (spellerId == nullptr) return ErrorNullSession;
  return GuardedEntry(ErrorNoMemory, [&] {
    spellsession& session = *spellerId;
    session.optionId = optionId;
    session.optionBits = value;
    ReadLatinSettings(session);
    // The log is prepared only while the freshly read setting is nonzero; a setting turned off
    // does nothing here.
    if (session.logUnknownWords != 0) PrepareUnknownWordsLog(&session);
    return static_cast<std::uint32_t>(ErrorNone);
  });
}
