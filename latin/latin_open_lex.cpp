// SpellerOpenLex: the main lexicon, chosen by the Latin spelling variant, and
// the user lexicons.
#include "engine/lexicon_opening.h"
#include "engine/settings.h"
#include "engine/speller_exports.h"
#include "latin/entry_guard.h"
#include "latin/latin_identity.h"
#include "latin/lexicon_variant.h"
#include "platform/utf16.h"

namespace {

bool IsAcceptedLanguage(std::uint16_t language) {
  return language == AnyLanguageId || language == LatinAltLanguageId || language == LatinLanguageId ||
         language == AnyLanguageIdAlt;
}

bool IsMainLexiconLanguage(std::uint16_t language) {
  return language == LatinAltLanguageId || language == LatinLanguageId;
}

constexpr LexiconIdentity kLatinLexicons = {kLexiconVendorText, kVendorTextBytes, LatinLanguageId,
                                            IsAcceptedLanguage};

// The host's path with the variant's file name put in. A path that does not
// fit, before or after, is refused rather than cut into another file's name.
bool PreparePath(spellsession* session, const char16_t* hostPath, char16_t (&path)[kWordCapacity]) {
  if (hostPath == nullptr || !platform::CopyWhole(path, kWordCapacity, hostPath)) return false;
  const auto marker = FindVariantMarker(path);
  if (!marker) return true;
  return PutVariantFileName(path, *marker, ReadSetting(session, u"variant-dictionary"));
}

std::uint32_t OpenLatinLexicon(spellsession& session, const LexInput& input, LexOutput& output) {
  char16_t path[kWordCapacity];
  if (!PreparePath(&session, input.path, path)) return LexiconFailure(input.lexType);
  if (const auto index = FindListNamed(session, path)) {
    return ReopenList(session, *index, input, output, kLatinLexicons);
  }

  // A kind that opens nothing gets an id that names no list, so that edits
  // through it cannot reach another lexicon.
  std::uintptr_t lexId = kNoLexiconId;
  if (input.lexType == LexTypeUser) {
    // A language refused here still reports the last list, with an error.
    if (IsAcceptedLanguage(input.language)) {
      if (const std::uint32_t failure = AppendNewList(session, LexTypeUser, input.path)) return failure;
    }
    lexId = session.dictionaryCount - 1u;
  } else if (input.lexType == LexTypeMain) {
    if (!IsMainLexiconLanguage(input.language)) return ErrorUserLexicon;
    if (const std::uint32_t failure = AppendNewList(session, LexTypeMain, path)) return failure;
    lexId = session.dictionaryCount - 1u;
  }
  return DescribeNewList(output, lexId, input, kLatinLexicons);
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerOpenLex(spellsession* spellerId, const LexInput* input,
                                                      LexOutput* output) {
  return GuardedEntry(LexiconFailure(input->lexType), [&] {
    if (spellerId == nullptr) return LexiconFailure(input->lexType);
    return OpenLatinLexicon(*spellerId, *input, *output);
  });
}
