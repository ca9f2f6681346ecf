#pragma once
// The main lexicon file that follows the user's Latin spelling variant: a host
// path with the marker \QORVENS has its file name chosen by the settings key
// variant-dictionary.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/speller_api.h"

constexpr std::u16string_view kVariantMarker = u"\\QORVENS";

// Where the first marker (case-sensitive) begins in the zero-ended path.
std::optional<std::size_t> FindVariantMarker(const char16_t* path);

// The file name, with its backslash, for a variant code; code 1's for any
// code outside 1 to 12.
std::u16string_view VariantFileName(std::uint32_t variantCode);

// Overwrites the path from `marker` to its end with the variant's file name.
// False, leaving the path as it was, when the result would not fit.
bool PutVariantFileName(char16_t (&path)[kWordCapacity], std::size_t marker, std::uint32_t variantCode);
