/*
 * Tests two byte routines for Latin words: CutSuffix, which gives where an exact, case-sensitive
 * ending starts in a strictly longer word, and EncliticCuts, which strips enclitic endings one at
 * a time and writes them back. The second test calls CutNext on a shrinking prefix of the word
 * until it gives no position. It then checks that the stem length plus TotalLength equals the word
 * length. Last, it rebuilds the word by letting PutBack write the endings after the stem.
 */
#include "latin/enclitic_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "latin_bytes.h"

namespace {

TEST(CutSuffix, FindsAnExactEndingOfALongerWord) {
  struct Case {
    std::string_view word;
    std::string_view ending;
    std::optional<std::size_t> at;
  };
  // The ending must be shorter than the word ("que" in "que" is not found) and must match its case
  // exactly ("QUE" is not "que").
  const Case cases[] = {
      {"amicusque", "que", 6},
      {"bene", "ne", 2},
      {"que", "que", std::nullopt},
      {"amicusQUE", "que", std::nullopt},
      {"amo", "que", std::nullopt},
      {"", "ne", std::nullopt},
  };
  for (const Case& c : cases) {
    const Bytes word = BytesOf(c.word);
    EXPECT_EQ(CutSuffix(word, c.ending), c.at) << c.word << " - " << c.ending;
  }
}

TEST(EncliticCuts, CutQueVeNeInTurnAndPutThemBackInReverse) {
  struct Case {
    std::string_view word;
    std::vector<std::string_view> stems;  // after each cut
  };
  const Case cases[] = {
      {"populusque", {"populus"}},
      {"bonaneque", {"bonane", "bona"}},
      {"bonaveque", {"bonave", "bona"}},
      {"illave", {"illa"}},
      // -ve is tried before -ne, each once.
      {"bonavene", {"bonave"}},
      {"uve", {"u"}},
      {"neque", {"ne"}},
      {"amicus", {}},
      {"amicusQUE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const Bytes word = BytesOf(c.word);
    EncliticCuts cuts;
    std::size_t stem = word.size();
    std::vector<std::string> stems;
    // Each call sees only the current stem. For "bonaneque", "que" is cut at 6 giving "bonane",
    // then "ne" at 4 giving "bona", then no cut ends the loop.
    while (const auto cut = cuts.CutNext(std::span(word).first(stem))) {
      stem = *cut;
      stems.emplace_back(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(stem));
    }
    EXPECT_EQ(stems, std::vector<std::string>(c.stems.begin(), c.stems.end()));
    EXPECT_EQ(stem + cuts.TotalLength(), word.size());
    Bytes rebuilt(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(stem));
    rebuilt.resize(word.size());
    // PutBack writes the endings from the end of the stem and returns the pointer just past its
    // last byte, which must be the end of the word.
    EXPECT_EQ(cuts.PutBack(rebuilt.data() + stem), rebuilt.data() + rebuilt.size());
    EXPECT_EQ(rebuilt, word);
  }
}

}  // namespace
