// The UTF-16 stored form of a word: the engine's normaliser for every UTF-16
// word, Greek rules included.
#include "engine/greek_capital.h"
#include "engine/normalise.h"

namespace {

constexpr char16_t kSoftHyphen = 0x00AD;
constexpr char16_t kApostrophe = 0x0027;
constexpr char16_t kKoronis = 0x1FBD;
constexpr char16_t kNumeralSign = 0x0374;
constexpr char16_t kPsili = 0x1FBF;
constexpr char16_t kRightQuote = 0x2019;
constexpr std::uint16_t kMaxWordLength = kWordCapacity - 1;

struct TonosPair {
  char16_t tonos;
  char16_t oxia;
};

// Unicode's canonical singletons, applied from the monotonic to the polytonic form.
constexpr TonosPair kTonosToOxia[] = {
    {0x03AC, 0x1F71}, {0x03AD, 0x1F73}, {0x03AE, 0x1F75}, {0x03AF, 0x1F77},
    {0x03CC, 0x1F79}, {0x03CD, 0x1F7B}, {0x03CE, 0x1F7D}, {0x0386, 0x1FBB},
    {0x0388, 0x1FC9}, {0x0389, 0x1FCB}, {0x038A, 0x1FDB}, {0x038C, 0x1FF9},
    {0x038E, 0x1FEB}, {0x038F, 0x1FFB}, {0x0390, 0x1FD3}, {0x03B0, 0x1FE3},
};

char16_t OxiaForm(char16_t unit) {
  for (const TonosPair& pair : kTonosToOxia)
    if (pair.tonos == unit) return pair.oxia;
  return unit;
}

enum class Written { Dropped, Unit };

// The form of a unit after the first; `isLast` says it ends the word.
Written FollowingUnit(char16_t unit, bool isLast, char16_t& out) {
  switch (unit) {
    case kSoftHyphen:
      return Written::Dropped;
    case kApostrophe:
    case kKoronis:
      out = kRightQuote;
      return Written::Unit;
    case kNumeralSign:
      if (isLast) return Written::Dropped;
      out = kRightQuote;
      return Written::Unit;
    case kPsili:
      if (isLast) return Written::Dropped;
      out = kPsili;
      return Written::Unit;
    default:
      out = OxiaForm(unit);
      return Written::Unit;
  }
}

}  // namespace

bool NormaliseGreekWord(char16_t (&destination)[kWordCapacity], const char16_t* source,
                        LowerFirst lowerFirst, std::uint16_t& length) {
  std::uint16_t written = 0;
  if (length > 0 && source[0] != 0) {
    // The first unit is only ever lowered: never dropped or substituted.
    destination[written++] = lowerFirst ? GreekLowerLetter(source[0]) : source[0];
    for (std::uint16_t i = 1; i < length && source[i] != 0; ++i) {
      char16_t out = 0;
      if (FollowingUnit(source[i], i + 1 == length, out) == Written::Dropped) continue;
      if (written == kMaxWordLength) {
        destination[0] = 0;
        length = 0;
        return false;
      }
      destination[written++] = out;
    }
  }
  destination[written] = 0;
  // Equal to the entry length less the dropped units whenever the source
  // really holds `length` units, which every caller ensures.
  length = written;
  return true;
}
