#pragma once
// What both libraries' SpellerOpenLex do alike: find a lexicon already in the
// table, load and append a new one, and tell the host about the list.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/session.h"
#include "engine/speller_api.h"

// What a library tells the host about its lexicons.
struct LexiconIdentity {
  const char16_t* vendorText;
  std::uint32_t vendorTextBytes;
  std::uint16_t language;                   // reported for a lexicon opened again
  bool (*acceptsLanguage)(std::uint16_t);  // the languages a new list may carry
};

// ErrorMainLexicon for a main lexicon, ErrorUserLexicon for any other kind.
std::uint32_t LexiconFailure(std::uint32_t lexType);

// The table index of the list loaded from the path.
std::optional<std::uint16_t> FindListNamed(const spellsession& session, std::u16string_view path);

// A lexicon opened again keeps its list (a user lexicon reloads from the
// host's path) and is described with the library's language.
std::uint32_t ReopenList(spellsession& session, std::uint16_t index, const LexInput& input, LexOutput& output,
                         const LexiconIdentity& identity);

// Loads the main lexicon (lexType LexTypeMain) or a user lexicon from the
// path and appends it to the table: ErrorNone, or LexiconFailure(lexType)
// with the table unchanged.
std::uint32_t AppendNewList(spellsession& session, std::uint32_t lexType, const char16_t* path);

// What the host learns of a list just opened, or of a kind that opens
// nothing: ErrorUserLexicon, with only id, kind and language written, for a
// language the library does not accept.
std::uint32_t DescribeNewList(LexOutput& output, std::uintptr_t lexId, const LexInput& input,
                              const LexiconIdentity& identity);
