// Opening the main lexicon and the user lexicons of a Greek session.
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "engine/dicdictionary.h"
#include "engine/lexdictionary.h"
#include "engine/session.h"
#include "engine/speller_exports.h"
#include "platform/utf16.h"
#include "spell-gr/greek_library.h"

namespace {

std::uint32_t FailureCode(std::uint32_t lexType) {
  return lexType == LexTypeMain ? ErrorMainLexicon : ErrorUserLexicon;
}

std::optional<std::uint16_t> FindListByName(const spellsession& session, std::u16string_view path) {
  for (std::uint16_t index = 0; index < session.dictionaryCount; ++index)
    if (std::u16string_view(session.dictionaries[index]->name) == path) return index;
  return std::nullopt;
}

// A lexicon opened again keeps its list and is described with the library's language.
void DescribeOpenedAgain(LexOutput& output, std::uint16_t index, std::uint32_t lexType) {
  output.vendorText = kGreekLexVendorText;
  output.lexId = index;
  output.vendorTextBytes = kGreekLexVendorTextBytes;
  output.infoValue = kLexInfoValue;
  output.readOnly = lexType == LexTypeMain ? 1 : 0;
  output.language = GreekLanguageId;
}

std::uint32_t DescribeNewList(LexOutput& output, std::uintptr_t lexId, const LexInput& input) {
  output.vendorText = nullptr;
  output.lexId = lexId;
  output.readOnly = input.lexType == LexTypeMain ? 1 : 0;
  output.language = input.language;
  if (!IsAcceptedGreekUserLanguage(input.language)) return ErrorUserLexicon;
  output.vendorTextBytes = kGreekLexVendorTextBytes;
  output.infoValue = kLexInfoValue;
  output.vendorText = kGreekLexVendorText;
  return ErrorNone;
}

std::unique_ptr<dictionary> LoadUserLexicon(const char16_t* path) {
  std::unique_ptr<dictionary> list(new (std::nothrow) dicdictionary(TypeUserLexicon));
  if (!list || list->openunicode(path, nullptr) != 0) return nullptr;
  return list;
}

std::unique_ptr<dictionary> LoadMainLexicon(const char16_t* path) {
  std::unique_ptr<dictionary> list(new (std::nothrow) lexdictionary(TypeMainLexicon));
  if (!list || list->open(nullptr, path) != 0) return nullptr;
  return list;
}

// Loads a lexicon opened for the first time and appends it to the table.
bool AppendLexicon(spellsession& session, const LexInput& input, const char16_t* path) {
  // A full table refuses the list anyway: spare the load.
  if (session.dictionaryCount >= kMaxDictionaries) return false;
  std::unique_ptr<dictionary> list =
      input.lexType == LexTypeMain ? LoadMainLexicon(path) : LoadUserLexicon(input.path);
  if (!list || !AddDictionary(&session, list.get())) return false;
  list.release();  // the session owns it now
  return true;
}

std::uint32_t OpenGreekLexicon(spellsession& session, const LexInput& input, LexOutput& output) {
  char16_t path[kWordCapacity];
  // A path the buffer cannot hold is refused: cut, it would name another file.
  if (!input.path || !platform::CopyWhole(path, kWordCapacity, input.path)) return FailureCode(input.lexType);
  if (const auto index = FindListByName(session, path)) {
    if (input.lexType == LexTypeUser) session.dictionaries[*index]->openunicode(input.path, nullptr);
    DescribeOpenedAgain(output, *index, input.lexType);
    return ErrorNone;
  }
  const bool opensList = input.lexType == LexTypeUser || input.lexType == LexTypeMain;
  if (input.lexType == LexTypeMain && input.language != GreekLanguageId) return ErrorUserLexicon;
  if (opensList && IsAcceptedGreekUserLanguage(input.language) && !AppendLexicon(session, input, path))
    return FailureCode(input.lexType);
  // Another lexType opens nothing, so its id names no list.
  const std::uintptr_t lexId = opensList ? std::uintptr_t{session.dictionaryCount} - 1 : kNoLexiconId;
  return DescribeNewList(output, lexId, input);
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerOpenLex(spellsession* spellerId, const LexInput* input,
                                                     LexOutput* output) {
  try {
    if (!spellerId) return FailureCode(input->lexType);
    return OpenGreekLexicon(*spellerId, *input, *output);
  } catch (...) {
    return FailureCode(input->lexType);
  }
}
