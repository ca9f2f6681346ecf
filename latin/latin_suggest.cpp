// Placeholder until the enumeration lands: an empty, finished list.
#include "latin/latin_suggest.h"

void LatinSuggest(spellsession*, std::uint32_t, const unsigned char*, std::uintptr_t, CheckResult* result) {
  result->itemCount = 0;
  if (result->bufferCapacity >= 1) result->suggestions[0] = 0;
  result->status = StatusSuggestionsDone;
  result->charsUsed = 0;
}
