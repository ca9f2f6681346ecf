#pragma once
// The Greek capital letters the engine, the Greek checker and the hyphenator
// recognise, and their small forms. The row U+1F70..U+1F7F holds only small
// letters (vowels with oxia and varia), so it is no capital row even though
// its low four bits run to 15.

constexpr bool IsInSmallOnlyRow(char16_t c) { return c >= 0x1F70 && c <= 0x1F7F; }

constexpr bool IsGreekCapital(char16_t c) {
  if (c >= 0x0391 && c <= 0x03AB) return true;
  if (c >= 0x1F00 && c <= 0x1FAF && !IsInSmallOnlyRow(c)) return (c & 0xF) >= 8;
  return c == 0x1FEC;
}

// The small letter of a capital that IsGreekCapital accepts; any other unit
// comes back unchanged.
constexpr char16_t GreekLowerLetter(char16_t c) {
  if (!IsGreekCapital(c)) return c;
  if (c <= 0x03AB) return static_cast<char16_t>(c + 0x20);
  if (c == 0x1FEC) return 0x1FE5;
  return static_cast<char16_t>(c - 8);
}

static_assert(IsGreekCapital(0x0391) && IsGreekCapital(0x1F08) && IsGreekCapital(0x1FEC));
static_assert(!IsGreekCapital(0x1F79) && !IsGreekCapital(0x03B1) && !IsGreekCapital(0x1F00));
static_assert(GreekLowerLetter(0x1F0C) == 0x1F04 && GreekLowerLetter(0x1F79) == 0x1F79);
