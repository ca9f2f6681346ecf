#pragma once
// Whole-word spelling variants that the first suggestion operation tries at
// the word's first character: ligatures made and undone, u/v, i/j and b/h
// exchanged, "rn" read as m, the word lowered.
#include <cstddef>
#include <cstdint>
#include <span>

// Numbers 0 to 22 change something; the enumeration passes every letter index
// (up to 58), and the numbers above 22 change nothing.
constexpr std::int32_t kVariantTransformCount = 23;

// Applies variant `number` to the first occurrence of its pattern in the
// zero-ended word of `length` bytes held in `storage`, in place: the rest of
// the word and its zero move when the word gets shorter or longer, and
// `length` follows. Returns false, leaving the word unchanged, for a word
// shorter than 3 bytes, a number outside 0 to 22, a pattern not found, or a
// lengthening that `storage` has no room for. 21 and 22 always report a change.
bool ApplyVariantTransform(std::int32_t number, std::span<unsigned char> storage, std::size_t& length);
