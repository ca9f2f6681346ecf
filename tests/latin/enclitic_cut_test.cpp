#include "latin/enclitic_cut.h"

#include <gtest/gtest.h>

#include <string>

#include "latin_bytes.h"

namespace {

TEST(CutSuffix, FindsAnExactEndingOfALongerWord) {
  struct Case {
    std::string_view word;
    std::string_view ending;
    std::optional<std::size_t> at;
  };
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
    std::string_view stem;
  };
  const Case cases[] = {
      {"populusque", "populus"},
      {"bonaneque", "bona"},
      {"illave", "illa"},
      {"uve", "u"},
      {"neque", "ne"},
      {"amicus", "amicus"},
      {"amicusQUE", "amicusQUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const Bytes word = BytesOf(c.word);
    EncliticCuts cuts;
    const std::size_t stem = cuts.Cut(word);
    EXPECT_EQ(std::string(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(stem)), c.stem);
    EXPECT_EQ(stem + cuts.TotalLength(), word.size());
    Bytes rebuilt(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(stem));
    rebuilt.resize(word.size());
    EXPECT_EQ(cuts.PutBack(rebuilt.data() + stem), rebuilt.data() + rebuilt.size());
    EXPECT_EQ(rebuilt, word);
  }
}

}  // namespace
