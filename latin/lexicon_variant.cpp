/*
 * Chooses the main lexicon file for a spelling-variant code. FindVariantMarker locates the marker
 * in the host path. PutVariantFileName then overwrites the path from that point with the table's
 * name, which begins with its own backslash. Slot 0 holds code 1's name, so code 0 and
 * out-of-range codes map to it.
 */
#include "latin/lexicon_variant.h"

#include <array>

namespace {

constexpr std::array<std::u16string_view, 13> kVariantFileNames = {
    u"\\QORVENSE.LEX",  // any code outside 1 to 12
    u"\\QORVENSE.LEX", u"\\QORVENS2.LEX", u"\\QORVENS3.LEX", u"\\QORVENS4.LEX",
    u"\\QORVENS5.LEX", u"\\QORVENS6.LEX", u"\\QORVENS7.LEX", u"\\QORVENS8.LEX",
    u"\\QORVENS9.LEX", u"\\QORVENSA.LEX", u"\\QORVENSB.LEX", u"\\QORVENSC.LEX",
};

}  // namespace

std::optional<std::size_t> FindVariantMarker(const char16_t* path) {
  const std::u16string_view text(path);
  const std::size_t at = text.find(kVariantMarker);
  if (at == std::u16string_view::npos) return std::nullopt;
  return at;
}

std::u16string_view VariantFileName(std::uint32_t variantCode) {
  return variantCode < kVariantFileNames.size() ? kVariantFileNames[variantCode] : kVariantFileNames[0];
}

bool PutVariantFileName(char16_t (&path)[kWordCapacity], std::size_t marker, std::uint32_t variantCode) {
  const std::u16string_view name = VariantFileName(variantCode);
  // The >= keeps room for the zero, and the check comes before the copy, so a refusal leaves the
  // path untouched.
  if (marker + name.size() >= kWordCapacity) return false;
  name.copy(path + marker, name.size());
  path[marker + name.size()] = 0;
  return true;
}
