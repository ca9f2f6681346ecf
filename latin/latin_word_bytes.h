#pragma once
// Which Windows-1252 bytes make up a Latin word of the text under check.
#include "latin/windows1252_bytes.h"

// Letters, digits, every byte from 0xC0 up, the ligature OE and the soft
// hyphen. Apostrophes and hyphens are not: an elided l' and the parts of a
// compound are words of their own.
constexpr bool IsWordByte(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         byte >= 0xC0 || byte == kCapitalOE || byte == kSmallOE || byte == kSoftHyphen;
}

// A first byte that makes the lookup try the word with its first letter
// lowered: A-Z, the accented capitals 0xC0-0xDD (0xD7 too, 0xDE not) and Œ.
constexpr bool IsCapitalInitial(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDD) || byte == kCapitalOE;
}
