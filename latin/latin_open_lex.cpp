// SpellerOpenLex: the main lexicon, chosen by the Latin spelling variant, and
// the user lexicons.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/dicdictionary.h"
#include "engine/lexdictionary.h"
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

std::uint32_t FailureOfKind(std::uint32_t lexType) {
  return lexType == LexTypeMain ? ErrorMainLexicon : ErrorUserLexicon;
}

// The host's path with the variant's file name put in. A path that does not
// fit, before or after, is refused rather than cut into another file's name.
bool PreparePath(spellsession* session, const char16_t* hostPath, char16_t (&path)[kWordCapacity]) {
  if (hostPath == nullptr || !platform::CopyWhole(path, kWordCapacity, hostPath)) return false;
  const auto marker = FindVariantMarker(path);
  if (!marker) return true;
  return PutVariantFileName(path, *marker, ReadSetting(session, u"variant-dictionary"));
}

std::optional<std::uint16_t> FindListNamed(const spellsession& session, const char16_t* path) {
  const std::u16string_view wanted(path);
  for (std::uint16_t i = 0; i < session.dictionaryCount; ++i) {
    if (std::u16string_view(session.dictionaries[i]->name) == wanted) return i;
  }
  return std::nullopt;
}

void DescribeKnownList(LexOutput& output, std::uint16_t index, std::uint32_t lexType) {
  output.vendorText = kLexiconVendorText;
  output.lexId = index;
  output.vendorTextBytes = kVendorTextBytes;
  output.infoValue = kLexInfoValue;
  output.readOnly = lexType == LexTypeMain ? 1 : 0;
  output.language = LatinLanguageId;
}

std::uint32_t Reopen(spellsession& session, std::uint16_t index, const LexInput& input, LexOutput& output) {
  if (input.lexType == LexTypeUser) (void)session.dictionaries[index]->openunicode(input.path, nullptr);
  DescribeKnownList(output, index, input.lexType);
  return ErrorNone;
}

// The list goes into the table, or is discarded with the failure of its kind.
std::uint32_t Append(spellsession& session, std::unique_ptr<dictionary> list, std::uint32_t failure) {
  if (AddDictionary(&session, list.get()) == 0) return failure;
  list.release();
  return ErrorNone;
}

bool TableIsFull(const spellsession& session) { return session.dictionaryCount >= kMaxDictionaries; }

std::uint32_t OpenUserLexicon(spellsession& session, const char16_t* hostPath) {
  if (TableIsFull(session)) return ErrorUserLexicon;
  auto list = std::make_unique<dicdictionary>(TypeUserLexicon);
  if (list->openunicode(hostPath, nullptr) != 0) return ErrorUserLexicon;
  return Append(session, std::move(list), ErrorUserLexicon);
}

std::uint32_t OpenMainLexicon(spellsession& session, const char16_t* path) {
  if (TableIsFull(session)) return ErrorMainLexicon;
  auto list = std::make_unique<lexdictionary>(TypeMainLexicon);
  if (list->open(nullptr, path) != 0) return ErrorMainLexicon;
  return Append(session, std::move(list), ErrorMainLexicon);
}

// What the host learns of a list just opened, or of a kind that opens nothing.
std::uint32_t DescribeNewList(LexOutput& output, std::uintptr_t lexId, const LexInput& input) {
  output.vendorText = nullptr;
  output.lexId = lexId;
  output.readOnly = input.lexType == LexTypeMain ? 1 : 0;
  output.language = input.language;
  if (!IsAcceptedLanguage(input.language)) return ErrorUserLexicon;
  output.vendorTextBytes = kVendorTextBytes;
  output.infoValue = kLexInfoValue;
  output.vendorText = kLexiconVendorText;
  return ErrorNone;
}

std::uint32_t OpenLatinLexicon(spellsession& session, const LexInput& input, LexOutput& output) {
  char16_t path[kWordCapacity];
  if (!PreparePath(&session, input.path, path)) return FailureOfKind(input.lexType);
  if (const auto index = FindListNamed(session, path)) return Reopen(session, *index, input, output);

  // A kind that opens nothing gets an id that names no list, so that edits
  // through it cannot reach another lexicon.
  std::uintptr_t lexId = kNoLexiconId;
  if (input.lexType == LexTypeUser) {
    // A language refused here still reports the last list, with an error.
    if (IsAcceptedLanguage(input.language)) {
      if (const std::uint32_t failure = OpenUserLexicon(session, input.path)) return failure;
    }
    lexId = session.dictionaryCount - 1u;
  } else if (input.lexType == LexTypeMain) {
    if (!IsMainLexiconLanguage(input.language)) return ErrorUserLexicon;
    if (const std::uint32_t failure = OpenMainLexicon(session, path)) return failure;
    lexId = session.dictionaryCount - 1u;
  }
  return DescribeNewList(output, lexId, input);
}

}  // namespace

extern "C" std::uint32_t SPELLER_CALL SpellerOpenLex(spellsession* spellerId, const LexInput* input,
                                                      LexOutput* output) {
  return GuardedEntry(FailureOfKind(input->lexType), [&] {
    if (spellerId == nullptr) return FailureOfKind(input->lexType);
    return OpenLatinLexicon(*spellerId, *input, *output);
  });
}
