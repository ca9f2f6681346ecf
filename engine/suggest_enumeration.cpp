/*
 * Only CommandSuggest resets the state; other commands resume where it stopped.
 */
#include "engine/suggest_enumeration.h"

void BeginSuggestCommand(SuggestState& state, std::uint32_t command) {
  if (command == CommandSuggest) state = SuggestState{EditSubstituteVariant, 0, 0};
}
