// Opening the main lexicon and the user lexicons of a Greek session.
#include "engine/lexicon_opening.h"
#include "engine/session.h"
#include "engine/speller_exports.h"
#include "platform/utf16.h"
#include "spell-gr/greek_library.h"

namespace {

constexpr LexiconIdentity kGreekLexicons = {kGreekLexVendorText, kGreekLexVendorTextBytes, GreekLanguageId,
                                            IsAcceptedGreekUserLanguage};

std::uint32_t OpenGreekLexicon(spellsession& session, const LexInput& input, LexOutput& output) {
  char16_t path[kWordCapacity];
  // A path the buffer cannot hold is refused: cut, it would name another file.
  if (!input.path || !platform::CopyWhole(path, kWordCapacity, input.path)) return LexiconFailure(input.lexType);
  if (const auto index = FindListNamed(session, path)) {
    return ReopenList(session, *index, input, output, kGreekLexicons);
  }
  const bool opensList = input.lexType == LexTypeUser || input.lexType == LexTypeMain;
  if (input.lexType == LexTypeMain && input.language != GreekLanguageId) return ErrorUserLexicon;
  if (opensList && IsAcceptedGreekUserLanguage(input.language)) {
    const char16_t* loadFrom = input.lexType == LexTypeMain ? path : input.path;
    if (const std::uint32_t failure = AppendNewList(session, input.lexType, loadFrom)) return failure;
  }
  // Another lexType opens nothing, so its id names no list.
  const std::uintptr_t lexId = opensList ? std::uintptr_t{session.dictionaryCount} - 1 : kNoLexiconId;
  return DescribeNewList(output, lexId, input, kGreekLexicons);
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerOpenLex(spellsession* spellerId, const LexInput* input,
                                                     LexOutput* output) {
  try {
    if (!spellerId) return LexiconFailure(input->lexType);
    return OpenGreekLexicon(*spellerId, *input, *output);
  } catch (...) {
    return LexiconFailure(input->lexType);
  }
}
