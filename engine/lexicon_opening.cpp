/*
 * Helps a session open a lexicon into its dictionary table. FindListNamed spots a path already
 * loaded, and ReopenList reports that list again. AppendNewList loads and adds a new list, and
 * DescribeNewList fills the host's output. LoadList builds a lexdictionary for the main kind and a
 * dicdictionary, opened as Unicode, for any other kind.
 */
#include "engine/lexicon_opening.h"

#include <memory>
#include <new>

#include "engine/dicdictionary.h"
#include "engine/lexdictionary.h"

namespace {

void DescribeList(LexOutput& output, const LexiconIdentity& identity) {
  output.vendorTextBytes = identity.vendorTextBytes;
  output.infoValue = kLexInfoValue;
  output.vendorText = identity.vendorText;
}

std::unique_ptr<dictionary> LoadList(std::uint32_t lexType, const char16_t* path) {
  if (lexType == LexTypeMain) {
    std::unique_ptr<dictionary> list(new (std::nothrow) lexdictionary(TypeMainLexicon));
    // The path goes in as altPath, which lexdictionary::open prefers over the null first path.
    if (!list || list->open(nullptr, path) != 0) return nullptr;
    return list;
  }
  std::unique_ptr<dictionary> list(new (std::nothrow) dicdictionary(TypeUserLexicon));
  if (!list || list->openunicode(path, nullptr) != 0) return nullptr;
  return list;
}

}  // namespace

std::uint32_t LexiconFailure(std::uint32_t lexType) {
  return lexType == LexTypeMain ? ErrorMainLexicon : ErrorUserLexicon;
}

std::optional<std::uint16_t> FindListNamed(const spellsession& session, std::u16string_view path) {
  for (std::uint16_t index = 0; index < session.dictionaryCount; ++index)
    if (std::u16string_view(session.dictionaries[index]->name) == path) return index;
  return std::nullopt;
}

std::uint32_t ReopenList(spellsession& session, std::uint16_t index, const LexInput& input, LexOutput& output,
                         const LexiconIdentity& identity) {
  // A user list is reloaded in place; its result is ignored, so the reopen still reports
  // ErrorNone.
  if (input.lexType == LexTypeUser) (void)session.dictionaries[index]->openunicode(input.path, nullptr);
  output.lexId = index;
  output.readOnly = input.lexType == LexTypeMain ? 1 : 0;
  output.language = identity.language;
  DescribeList(output, identity);
  return ErrorNone;
}

std::uint32_t AppendNewList(spellsession& session, std::uint32_t lexType, const char16_t* path) {
  // A full table refuses the list anyway: spare the load.
  if (session.dictionaryCount >= kMaxDictionaries) return LexiconFailure(lexType);
  std::unique_ptr<dictionary> list = LoadList(lexType, path);
  // When AddDictionary returns 0, the unique_ptr frees the loaded list here.
  if (!list || AddDictionary(&session, list.get()) == 0) return LexiconFailure(lexType);
  list.release();  // the session owns it now
  return ErrorNone;
}

std::uint32_t DescribeNewList(LexOutput& output, std::uintptr_t lexId, const LexInput& input,
                              const LexiconIdentity& identity) {
  output.vendorText = nullptr;
  output.lexId = lexId;
  output.readOnly = input.lexType == LexTypeMain ? 1 : 0;
  output.language = input.language;
  // Id, kind and language are written before the language check, so the host sees them even on
  // refusal, with vendorText left null.
  if (!identity.acceptsLanguage(input.language)) return ErrorUserLexicon;
  DescribeList(output, identity);
  return ErrorNone;
}
