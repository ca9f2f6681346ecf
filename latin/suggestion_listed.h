#pragma once
// The duplicate filter of the Latin suggestions.
#include <cstdint>
#include <span>
#include <string_view>

// Whether one of the entries already written (`entries`: the suggestion
// buffer up to the units used, each entry ended by a zero; a zero where an
// entry should begin ends the list), narrowed by NarrowStripped with
// `variantAccentedVowels`, equals `suggestion` byte for byte.
bool IsStrippedSuggestionListed(std::u16string_view entries, std::span<const unsigned char> suggestion,
                                std::int32_t variantAccentedVowels);
