#include "suggestions.h"

// Prints nothing yet: --suggest already calls this for every unknown word.
void PrintSuggestions(const SpellerLibrary&, spellsession*, std::u16string_view, std::uint32_t) {}
