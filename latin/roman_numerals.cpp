/*
 * Reads and writes Roman numerals. ParseLetters serves both ParseRoman and IsRomanNumeral. It
 * requires every byte to be one of IVXLCDM, then walks left to right, applying local rules at each
 * position. RomanWord gives 0 past the end, so those rules can look up to three letters ahead.
 * WriteRoman works digit by digit from the hundred-millions place and takes each place's one, five
 * and ten from kWrittenLetters.
 */
#include "latin/roman_numerals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/speller_api.h"

namespace {

constexpr std::string_view kParsedLetters = "IVXLCDM";

// One, five and ten of each decimal place follow each other here.
constexpr std::string_view kWrittenLetters = "IVXLCDMPQRSTUBWNYZ";
constexpr std::int32_t kLargestWritten = 999'999'999;
// Place p uses the letters from 2p on; place 8 gets only "YZ", with no ten.
constexpr int kHighestPlace = 8;

constexpr std::int32_t kMaxWordLength = kWordCapacity - 1;

bool IsOneOf(unsigned char byte, std::string_view letters) {
  // A zero, which RomanWord returns past the end, never counts as a member.
  return byte != 0 && letters.find(static_cast<char>(byte)) != letters.npos;
}

bool IsParsedLetter(unsigned char byte) { return IsOneOf(byte, kParsedLetters); }

// A word read with the letters past its end as the terminating zero.
class RomanWord {
 public:
  explicit RomanWord(std::span<const unsigned char> letters) : letters_(letters) {}

  std::size_t size() const { return letters_.size(); }
  unsigned char At(std::size_t i) const { return i < letters_.size() ? letters_[i] : 0; }
  std::int32_t ValueAt(std::size_t i) const { return RomanValue(At(i)); }

  bool Is(std::string_view word) const { return std::ranges::equal(letters_, word); }

  // The three letters from position i equal `triple`.
  bool HasTripleAt(std::size_t i, std::string_view triple) const {
    return At(i) == triple[0] && At(i + 1) == triple[1] && At(i + 2) == triple[2];
  }

 private:
  std::span<const unsigned char> letters_;
};

// The local rules that refuse the letter at position i, whatever follows.
bool IsIllFormedAt(const RomanWord& word, std::size_t i) {
  const unsigned char a = word.At(i), b = word.At(i + 1), c = word.At(i + 2), d = word.At(i + 3);
  const std::int32_t va = word.ValueAt(i), vb = word.ValueAt(i + 1), vc = word.ValueAt(i + 2);
  // Catches IIII inside a longer word, such as XIIII; IIII alone is taken earlier.
  if (b != 0 && c != 0 && d != 0 && a == b && b == c && c == d) return true;  // four in a row
  if (IsOneOf(a, "VLD") && b == a) return true;
  if (va == vb && c != 0 && vc > vb) return true;            // IIV, XXC
  if (b != 0 && c != 0 && va == vc && va < vb) return true;  // IVI, XCX
  return word.HasTripleAt(i, "LXL") || word.HasTripleAt(i, "DCD") || word.HasTripleAt(i, "VIV");
}

// The pair a b with a smaller than b, as in IV or CM.
bool IsBadSubtraction(const RomanWord& word, std::size_t i) {
  const std::int32_t va = word.ValueAt(i), vb = word.ValueAt(i + 1), vc = word.ValueAt(i + 2);
  // IC fails because 100 > 10; IX passes. IXX fails because the X after IX is not smaller. VX
  // fails because V is never subtracted.
  return vb > 10 * va || vc >= vb || IsOneOf(word.At(i), "VLD");
}

std::uint32_t ParseLetters(std::span<const unsigned char> letters) {
  if (!std::ranges::all_of(letters, IsParsedLetter)) return 0;
  const RomanWord word(letters);
  // Without this line, the four-in-a-row rule would refuse IIII.
  if (word.Is("IIII")) return 4;  // the clock-face four, alone
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < word.size();) {
    if (IsIllFormedAt(word, i)) return 0;
    const std::int32_t va = word.ValueAt(i), vb = word.ValueAt(i + 1);
    // The last letter always lands here, since the value past it reads as 0.
    if (va >= vb) {
      sum += static_cast<std::uint32_t>(va);
      i += 1;
    } else {
      if (IsBadSubtraction(word, i)) return 0;
      sum += static_cast<std::uint32_t>(vb - va);
      i += 2;
    }
  }
  // Each step adds at least 1, so 0 arises only for an empty word or a refusal.
  return sum;
}

// Appends one decimal digit written with its place's one, five and ten.
void AppendDigit(std::string_view letters, int digit, unsigned char*& out) {
  const auto put = [&out](char letter, int times) {
    for (int n = 0; n < times; ++n) *out++ = static_cast<unsigned char>(letter);
  };
  const char one = letters[0];
  const char five = letters[1];
  // Only the top place has two letters, so its nine is written as five plus four ones.
  if (digit == 9 && letters.size() > 2) {
    put(one, 1);
    put(letters[2], 1);
  } else if (digit >= 5) {
    put(five, 1);
    put(one, digit - 5);  // no ten above Z: its place's 9 is ZYYYY
  } else if (digit == 4) {
    put(one, 1);
    put(five, 1);
  } else {
    put(one, digit);
  }
}

}  // namespace

std::int32_t RomanValue(unsigned char letter) {
  switch (letter) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1'000;
    case 'P': return 5'000;
    case 'Q': return 10'000;
    case 'R': return 50'000;
    case 'S': return 100'000;
    case 'T': return 500'000;
    case 'U': return 1'000'000;
    case 'B': return 5'000'000;
    case 'W': return 10'000'000;
    case 'N': return 50'000'000;
    case 'Y': return 100'000'000;
    case 'Z': return 500'000'000;
    default: return 0;
  }
}

std::uint32_t ParseRoman(const unsigned char* word) {
  return ParseLetters(std::span(word, std::strlen(reinterpret_cast<const char*>(word))));
}

bool IsRomanNumeral(const unsigned char* word, std::int32_t length) {
  if (length < 0 || length > kMaxWordLength) return false;
  const std::span<const unsigned char> bytes(word, static_cast<std::size_t>(length));
  // A zero within the length ends the word there.
  const auto end = std::ranges::find(bytes, 0);
  return ParseLetters(std::span(bytes.begin(), end)) != 0;
}

void WriteRoman(std::int32_t number, unsigned char (&text)[kRomanTextCapacity]) {
  // Clearing the buffer leaves the text zero-ended. At most 37 letters are written (5 in the top
  // place, 4 in each other place), so a zero always remains.
  std::ranges::fill(text, 0);
  if (number < 1 || number > kLargestWritten) {
    std::fputs("roman broke\n", stdout);
    return;
  }
  unsigned char* out = text;
  std::int32_t placeValue = 100'000'000;
  for (int place = kHighestPlace; place >= 0; --place, placeValue /= 10) {
    // Example: 1994 writes nothing for places 8 to 4, then M, CM, XC and IV, giving MCMXCIV.
    const int digit = number / placeValue % 10;
    AppendDigit(kWrittenLetters.substr(static_cast<std::size_t>(2 * place)), digit, out);
  }
}

void TrimLineEnd(unsigned char* text) {
  // Only the first CR or LF matters; any bytes after it stay past the new zero.
  for (; *text != 0; ++text) {
    if (*text == '\r' || *text == '\n') {
      *text = 0;
      return;
    }
  }
}
