/*
 * Classifies and changes letter case in Windows-1252 bytes. The raise and lower functions change
 * only ASCII letters and the two ligature pairs. The tests also count 0xC0-0xDD as capitals and
 * 0xDE-0xFF as small letters. So a word can pass IsUpperWord while UpperAnsi leaves its accented
 * letters unchanged. Every test stops at the first zero byte.
 */
#include "latin/latin_case.h"

#include <algorithm>

#include "latin/windows1252_bytes.h"

namespace {

// 32: adding it to 'A' (65) gives 'a' (97).
constexpr unsigned char kCaseDistance = 'a' - 'A';

bool IsAsciiCapital(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }
bool IsAsciiSmall(unsigned char byte) { return byte >= 'a' && byte <= 'z'; }
bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// Bytes that neither case test rejects: they may sit in any word.
bool IsCaselessWordByte(unsigned char byte) {
  return IsDigit(byte) || byte == ' ' || byte == '-' || byte == kSoftHyphen;
}

bool IsSmallLetter(unsigned char byte) {
  return IsAsciiSmall(byte) || byte >= 0xDE || byte == kSmallOE;
}

bool IsCapitalLetter(unsigned char byte) {
  return IsAsciiCapital(byte) || (byte >= 0xC0 && byte <= 0xDD) || byte == kCapitalOE;
}

// The bytes before the first zero: the tests stop there.
std::span<const unsigned char> UpToZero(std::span<const unsigned char> word) {
  // A span with no zero is taken whole, since find then returns its end.
  return word.first(static_cast<std::size_t>(std::ranges::find(word, 0) - word.begin()));
}

}  // namespace

unsigned char LowerAsciiByte(unsigned char byte) {
  return IsAsciiCapital(byte) ? static_cast<unsigned char>(byte + kCaseDistance) : byte;
}

unsigned char RaiseAsciiByte(unsigned char byte) {
  return IsAsciiSmall(byte) ? static_cast<unsigned char>(byte - kCaseDistance) : byte;
}

void UpperAnsi(unsigned char* text) {
  for (; *text != 0; ++text) {
    if (*text == kSmallOE) *text = kCapitalOE;
    else if (*text == kSmallAE) *text = kCapitalAE;
    else *text = RaiseAsciiByte(*text);
  }
}

void LowerAnsi(unsigned char* text) {
  for (; *text != 0; ++text) {
    if (*text == kCapitalOE) *text = kSmallOE;
    else if (*text == kCapitalAE) *text = kSmallAE;
    else *text = LowerAsciiByte(*text);
  }
}

void LowerLatin(std::span<unsigned char> word, CapitalV capitalV) {
  for (unsigned char& byte : word) {
    if (byte == 0) return;
    // The ligatures and the V rule come before the ASCII rule: with CapitalVToU "VIA" becomes
    // "uia", with CapitalVToV "via".
    if (byte == kCapitalOE) byte = kSmallOE;
    else if (byte == kCapitalAE) byte = kSmallAE;
    else if (byte == 'V' && capitalV == CapitalVToU) byte = 'u';
    else byte = LowerAsciiByte(byte);
  }
}

bool IsLowerTail(std::span<const unsigned char> word) {
  const auto letters = UpToZero(word);
  // The first byte is never tested, so any byte may start the word: "Roma" passes, "RoMa" fails at
  // M.
  if (letters.empty()) return true;
  return std::ranges::all_of(letters.subspan(1), [](unsigned char byte) {
    return IsSmallLetter(byte) || IsCaselessWordByte(byte);
  });
}

bool IsUpperWord(std::span<const unsigned char> word) {
  return std::ranges::all_of(UpToZero(word), [](unsigned char byte) {
    return IsCapitalLetter(byte) || IsCaselessWordByte(byte);
  });
}

bool IsDigits(std::span<const unsigned char> word) {
  return std::ranges::all_of(UpToZero(word), IsDigit);
}
