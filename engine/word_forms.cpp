/*
 * Produces the stored key forms of a word by passing it through the narrow or the Greek normaliser
 * with its first letter kept. Either form comes back as nullopt when the word is too long or a
 * conversion step fails.
 */
#include "engine/word_forms.h"

#include <cstdint>

#include "engine/normalise.h"
#include "platform/utf16.h"

namespace {

constexpr std::size_t kMaxWordLength = kWordCapacity - 1;

std::size_t BoundedByteLength(const unsigned char* bytes, std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && bytes[n] != 0) ++n;
  return n;
}

}  // namespace

std::u16string WidenBytes(const unsigned char* bytes, std::size_t count) {
  std::u16string wide(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) wide[i] = bytes[i];
  return wide;
}

std::optional<std::u16string> NarrowForm(const char16_t* word) {
  unsigned char narrow[kWordCapacity];
  if (!NarrowToAnsi(narrow, word)) return std::nullopt;
  // NarrowToAnsi writes one nonzero byte per unit, so this is the unit count.
  auto length = static_cast<std::uint16_t>(BoundedByteLength(narrow, kWordCapacity));
  unsigned char normalised[kWordCapacity];
  if (!NormaliseWord(normalised, narrow, KeepFirstLetter, length)) return std::nullopt;
  return WidenBytes(normalised, length);
}

std::optional<std::u16string> WideForm(std::u16string_view word) {
  // The length is checked before the 16-bit cast, so a long view cannot wrap into a short length.
  if (word.size() > kMaxWordLength) return std::nullopt;
  auto length = static_cast<std::uint16_t>(word.size());
  char16_t normalised[kWordCapacity];
  if (!NormaliseGreekWord(normalised, word.data(), KeepFirstLetter, length)) return std::nullopt;
  return std::u16string(normalised, length);
}

std::optional<std::u16string> WideForm(const char16_t* word) {
  // At most kWordCapacity units are read; a result of kWordCapacity means no zero was found there,
  // and the next check refuses it.
  const std::size_t length = platform::BoundedLength(word, kWordCapacity);
  if (length > kMaxWordLength) return std::nullopt;
  return WideForm(std::u16string_view(word, length));
}
