#include "suggestions.h"

// Not asked for yet: the suggestion commands are driven from here once they
// print anything.
void PrintSuggestions(const SpellerLibrary&, spellsession*, std::u16string_view, std::uint32_t) {}
