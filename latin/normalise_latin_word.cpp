#include "latin/normalise_latin_word.h"

#include "latin/windows1252_bytes.h"

namespace {

constexpr unsigned char kApostrophe = 0x27;
constexpr std::uint16_t kMaxWordLength = kWordCapacity - 1;

bool IsAccentedCapital(unsigned char byte) { return byte >= 0xC0 && byte <= 0xDD; }

// The lowered first letter, or nullopt for a byte the word's body rules treat.
std::optional<unsigned char> LoweredFirstLetter(unsigned char byte, CapitalV capitalV) {
  if (byte == 'V' && capitalV == CapitalVToU) return 'u';
  if (byte >= 'A' && byte <= 'Z') return LowerAsciiByte(byte);
  if (byte == kCapitalOE) return kSmallOE;
  if (byte == kCapitalAE) return kSmallAE;
  if (IsAccentedCapital(byte)) return byte;
  return std::nullopt;
}

unsigned char BodyByte(unsigned char byte) {
  if (IsInApostropheSet(byte)) return kApostrophe;
  if (byte == kCapitalOE) return kSmallOE;
  if (byte == kCapitalAE) return kSmallAE;
  return LowerAsciiByte(byte);
}

}  // namespace

std::optional<std::uint16_t> NormaliseLatinWord(unsigned char (&destination)[kWordCapacity],
                                                const unsigned char* source, LowerFirst lowerFirst,
                                                CapitalV capitalV, std::uint16_t& length) {
  std::uint16_t written = 0;
  std::uint16_t next = 0;
  if (length > 0 && source[0] != 0) {
    if (!lowerFirst) {
      destination[written++] = source[next++];
    } else if (const auto lowered = LoweredFirstLetter(source[0], capitalV)) {
      destination[written++] = *lowered;
      ++next;
    }
  }
  for (; next < length && source[next] != 0; ++next) {
    if (source[next] == kSoftHyphen) continue;
    if (written == kMaxWordLength) {
      destination[0] = 0;
      length = 0;
      return std::nullopt;
    }
    destination[written++] = BodyByte(source[next]);
  }
  destination[written] = 0;
  // The entry length less the soft hyphens when the source holds the whole
  // word; a source ending early must not leave the length past the zero.
  length = written;
  return written;
}
