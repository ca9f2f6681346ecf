/*
 * Decodes UTF-8 to UTF-16 in one pass. ASCII bytes are copied directly, and any other byte goes to
 * DecodeMultiByte. That function checks each continuation byte against its allowed range and
 * reports how many bytes it consumed. PutCodePoint then writes one unit or a surrogate pair, and
 * the output, sized to the byte count first, is trimmed afterwards.
 */
#include "engine/utf8_to_utf16.h"

#include <cstddef>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;  // kReplacement for an ill-formed subpart
  std::size_t length;  // bytes taken
};

bool InRange(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// The range the second byte of a sequence must fall in, which rules out
// overlong forms, surrogates and values above U+10FFFF.
void SecondByteRange(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
}

std::size_t SequenceLength(unsigned char lead) {
  if (InRange(lead, 0xC2, 0xDF)) return 2;
  if (InRange(lead, 0xE0, 0xEF)) return 3;
  if (InRange(lead, 0xF0, 0xF4)) return 4;
  return 0;  // a continuation byte, C0, C1 or F5 to FF: never a lead
}

Decoded DecodeMultiByte(std::span<const unsigned char> bytes, std::size_t at) {
  const unsigned char lead = bytes[at];
  const std::size_t length = SequenceLength(lead);
  if (length == 0) return {kReplacement, 1};
  // These are the lead's payload bits: 0x7F >> 2 is 0x1F for a two-byte lead, 0x0F for three bytes
  // and 0x07 for four.
  char32_t codePoint = lead & (0x7F >> length);
  unsigned char low = 0;
  unsigned char high = 0;
  SecondByteRange(lead, low, high);
  for (std::size_t k = 1; k < length; ++k) {
    // The k bytes read so far become one replacement, and the bad byte is decoded afresh on its
    // own; for example E2 82 41 gives U+FFFD, then 'A'.
    if (at + k >= bytes.size() || !InRange(bytes[at + k], low, high)) return {kReplacement, k};
    codePoint = (codePoint << 6) | (bytes[at + k] & 0x3F);
    // Only the second byte has a narrowed range; every later byte just has to be a continuation
    // byte.
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, length};
}

char16_t* PutCodePoint(char32_t codePoint, char16_t* next) {
  if (codePoint < 0x10000) {
    *next++ = static_cast<char16_t>(codePoint);
    return next;
  }
  codePoint -= 0x10000;
  *next++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
  *next++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  return next;
}

}  // namespace

void AppendUtf8AsUtf16(std::span<const unsigned char> bytes, std::vector<char16_t>& out) {
  const std::size_t start = out.size();
  // Sizing to the byte count is enough, since two- and three-byte sequences give one unit and
  // four-byte sequences give two.
  out.resize(start + bytes.size());
  char16_t* next = out.data() + start;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] < 0x80) {
      *next++ = bytes[i++];
      continue;
    }
    const Decoded decoded = DecodeMultiByte(bytes, i);
    next = PutCodePoint(decoded.codePoint, next);
    i += decoded.length;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}
