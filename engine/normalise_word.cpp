// The single-byte stored form of a word (Windows-1252 as the lists hold it).
#include "engine/normalise.h"

namespace {

constexpr unsigned char kSoftHyphen = 0xAD;
constexpr unsigned char kApostrophe = 0x27;
constexpr std::uint16_t kMaxWordLength = kWordCapacity - 1;

unsigned char FirstByte(unsigned char byte, LowerFirst lowerFirst) {
  if (lowerFirst && byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte - 'A' + 'a');
  return byte;
}

}  // namespace

bool IsInApostropheSet(unsigned char byte) {
  return byte == 0x27 || byte == 0x60 || byte == 0x91 || byte == 0x92 || byte == 0xB4;
}

bool NormaliseWord(unsigned char (&destination)[kWordCapacity], const unsigned char* source,
                   LowerFirst lowerFirst, std::uint16_t& length) {
  std::uint16_t written = 0;
  if (length > 0 && source[0] != 0) {
    // The first byte is only ever lowered: never dropped or unified.
    destination[written++] = FirstByte(source[0], lowerFirst);
    for (std::uint16_t i = 1; i < length && source[i] != 0; ++i) {
      const unsigned char byte = source[i];
      if (byte == kSoftHyphen) continue;
      if (written == kMaxWordLength) {
        destination[0] = 0;
        length = 0;
        return false;
      }
      destination[written++] = IsInApostropheSet(byte) ? kApostrophe : byte;
    }
  }
  destination[written] = 0;
  // Equal to the entry length less the dropped soft hyphens whenever the
  // source really holds `length` bytes, which every caller ensures.
  length = written;
  return true;
}
