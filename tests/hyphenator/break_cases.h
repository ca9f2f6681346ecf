#pragma once
// Words and the breaks the hyphenator marks in them, shared by the tests of
// the portable rules and of the real DLL.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace hyphenation_cases {

struct BreakCase {
  const char* why;
  std::u16string word;
  std::vector<std::size_t> breaks;
};

inline std::u16string Repeated(char16_t unit, std::size_t count) { return std::u16string(count, unit); }

// A word far beyond 511 units: ἀ, then λ to the end. Only units 1..507 can
// carry a break, as the word is cut to 511 units and two must follow a pair.
inline std::u16string LongLambdaWord(std::size_t length) {
  std::u16string word = Repeated(u'λ', length);
  word[0] = u'\u1F00';
  return word;
}

// A word of `length` units with no equal neighbours (ἀ, then α and β in
// turn) except a λλ pair at each of the given indexes.
inline std::u16string WordWithPairsAt(std::size_t length, std::initializer_list<std::size_t> pairs) {
  std::u16string word(length, u'α');
  word[0] = u'\u1F00';
  for (std::size_t i = 2; i < length; i += 2) word[i] = u'β';
  for (const std::size_t i : pairs) word[i] = word[i + 1] = u'λ';
  return word;
}

inline std::vector<std::size_t> Range(std::size_t first, std::size_t last) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = first; i <= last; ++i) indexes.push_back(i);
  return indexes;
}

inline const std::vector<BreakCase>& BreakCases() {
  static const std::vector<BreakCase> cases = {
      {"pair after the first unit", u"ἀλλήλων", {1}},
      {"shortest breakable word", u"ἄλλος", {1}},
      {"two pairs", u"ἀλλάττειν", {1, 4}},
      {"a run of three gives two breaks", u"ἀλλλαβα", {1, 2}},
      {"pair with exactly two units after it", u"αβλλαα", {2}},
      {"pair followed by one unit only", u"θάλασσα", {}},
      {"pair at the start is never broken", u"λλαβα", {}},
      {"four units are too few", u"ἀλλ’", {}},
      {"empty word", u"", {}},
      {"accent makes the units differ", u"βάαλος", {}},
      {"breathing makes the units differ", u"βἀαλος", {}},
      {"capital alpha first", u"Αλλος", {}},
      {"capital omega first", u"Ωλλος", {}},
      {"capital upsilon with dialytika first", u"\u03ABλλος", {}},
      {"capital with psili first", u"Ἀλλήλων", {}},
      {"capital with psili and oxia first", u"Ἄλλος", {}},
      {"capital omega with dasia and ypogegrammeni first", u"\u1FAFλλος", {}},
      {"capital rho with dasia first", u"\u1FECλλος", {}},
      {"small alpha with psili first", u"\u1F00λλος", {1}},
      {"small omicron with oxia first", u"\u1F79λλος", {1}},
      {"small omega with oxia first", u"\u1F7Dλλος", {1}},
      {"small alpha with tonos first", u"\u03ACλλος", {1}},
      {"small rho with dasia first", u"\u1FE5λλος", {1}},
      {"600-unit word is cut to 511", LongLambdaWord(600), Range(1, 507)},
      {"511-unit word is taken whole", LongLambdaWord(511), Range(1, 507)},
      {"last break a cut word can carry", WordWithPairsAt(600, {300, 507}), {300, 507}},
      {"pairs cut off by the 511-unit limit", WordWithPairsAt(600, {508, 550}), {}},
  };
  return cases;
}

}  // namespace hyphenation_cases
