#pragma once
// Whether a suggestion is already on the list that goes back to the host.
#include <string_view>

// `listed` is the part of the host's suggestion buffer written so far (its
// first charsUsed units): entries one after another, each ended by a zero.
// The candidate (without its zero) is compared whole with each entry; the
// search ends at an empty entry or at the end of `listed`, and reads nothing
// beyond it.
bool IsSuggestionListed(std::u16string_view candidate, std::u16string_view listed);
