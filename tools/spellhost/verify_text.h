#pragma once
// Verifies a text as the host does: a piece of at most 511 characters per
// call, from each reported position to the piece's end.
#include <cstdint>
#include <optional>
#include <string_view>

#include "speller_library.h"
#include "suggestions.h"

struct VerifyRequest {
  // Suggestions for each unknown word, when asked for.
  std::optional<SuggestRequest> suggest;
};

// Prints every unknown word with its line, column and offset in the text;
// returns how many there were.
std::size_t VerifyText(const SpellerLibrary& library, spellsession* session, std::u16string_view text,
                       const VerifyRequest& request);
