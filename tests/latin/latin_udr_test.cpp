// SpellerAddUdr and SpellerAddChangeUdr: which list an entry reaches and what
// it holds.
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "latin_session_fixture.h"

namespace {

using testing_support::LatinSessionTest;

class LatinUdr : public LatinSessionTest {
 protected:
  // Returns one word-set size per open dictionary, in index order. The base session has three
  // lists (indices 0 to 2), and OpenUserLexicon makes it four.
  std::vector<std::size_t> ListSizes() const {
    std::vector<std::size_t> sizes;
    for (std::uint16_t i = 0; i < session_->dictionaryCount; ++i) sizes.push_back(session_->dictionaries[i]->wordSet.size());
    return sizes;
  }
  // A user lexicon at index 3.
  void OpenUserLexicon() {
    // The file holds only a UTF-16 little-endian byte-order mark, so the lexicon starts with no
    // words, as AddedWordIsKnown shows.
    testing_support::WriteBytes(folder_.File("mine.dic"), {0xFF, 0xFE});
    const std::u16string path = folder_.File16("mine.dic");
    LexInput input{path.c_str(), 0, LexTypeUser, LatinLanguageId};
    LexOutput output{};
    ASSERT_EQ(SpellerOpenLex(session_, &input, &output), ErrorNone);
    // The new lexicon must take the first index after the three base lists.
    ASSERT_EQ(output.lexId, 3u);
  }
  testing_support::TempFolder folder_;
};

TEST_F(LatinUdr, AddedWordIsKnown) {
  OpenUserLexicon();
  EXPECT_EQ(SpellerAddUdr(session_, 3, u"nouus"), ErrorNone);
  // Adding the lower-case form also lets the capital-initial form pass.
  EXPECT_EQ(Verify(u"nouus Nouus").result.status, StatusOk);
  EXPECT_EQ(ListSizes(), (std::vector<std::size_t>{0, 0, 0, 1}));
}

TEST_F(LatinUdr, IdNamingNoListAddsNothing) {
  // With no user lexicon open, index 3 is past the last list and 0xFFFF is far beyond it; both
  // calls still report ErrorNone.
  for (std::uintptr_t lexId : {std::uintptr_t{3}, std::uintptr_t{0xFFFF}}) {
    EXPECT_EQ(SpellerAddUdr(session_, lexId, u"nouus"), ErrorNone);
  }
  EXPECT_EQ(ListSizes(), (std::vector<std::size_t>{0, 0, 0}));
  // Only the low 16 bits of an id count.
  EXPECT_EQ(SpellerAddUdr(session_, 0x10002, u"nouus"), ErrorNone);
  // 0x10002 keeps 2, so the entry lands in the third list.
  EXPECT_EQ(ListSizes(), (std::vector<std::size_t>{0, 0, 1}));
}

TEST_F(LatinUdr, ChangeEntryGoesToTheListItsKindSelects) {
  OpenUserLexicon();
  struct Case {
    std::uint32_t udrType;
    std::size_t index;
  };
  // Kinds 3 and 4 share lists 1 and 2, and kind 5 reaches the user lexicon. 0x10003 counts as 3
  // and goes to list 1.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 3}, {0x10003, 1}};
  for (const Case& c : cases) {
    const std::vector<std::size_t> before = ListSizes();
    // A letter taken from the kind keeps the words distinct: kind 3 gives 'd', and 0x10003 (65539
    // mod 26 = 19) gives 't'.
    const std::u16string word = u"uerbum" + std::u16string(1, static_cast<char16_t>(u'a' + c.udrType % 26));
    EXPECT_EQ(SpellerAddChangeUdr(session_, c.udrType, word.c_str(), u"alterum"), ErrorNone);
    std::vector<std::size_t> expected = before;
    ++expected[c.index];
    EXPECT_EQ(ListSizes(), expected) << c.udrType;
  }
}

TEST_F(LatinUdr, ChangeEntryIsWordBlankReplacement) {
  EXPECT_EQ(SpellerAddChangeUdr(session_, 0, u"c\u0153li", u"c\u00E6li"), ErrorNone);
  const auto& words = session_->dictionaries[0]->wordSet;
  ASSERT_EQ(words.size(), 1u);
  // The entry is the word, a blank, then the replacement. œ is stored as the unit 0x9C, the byte
  // NarrowStripped gives it, while æ is unchanged.
  EXPECT_EQ(*words.begin(), u"c\u009Cli c\u00E6li");
  // An entry of two words never makes either word known.
  EXPECT_EQ(Verify(u"c\u0153li").result.status, StatusUnknownWord);
}

TEST_F(LatinUdr, ChangeEntryBeyond511BytesIsRefused) {
  const std::u16string word(255, u'a');
  const std::u16string fits(255, u'b');
  const std::u16string tooLong(256, u'b');
  // 255 + 1 blank + 256 makes 512, one over the limit; with 255 + 1 + 255 = 511 the entry fits.
  EXPECT_EQ(SpellerAddChangeUdr(session_, 0, word.c_str(), tooLong.c_str()), ErrorUserLexicon);
  EXPECT_EQ(SpellerAddChangeUdr(session_, 0, std::u16string(600, u'a').c_str(), u"b"), ErrorUserLexicon);
  EXPECT_EQ(ListSizes(), (std::vector<std::size_t>{0, 0, 0}));
  EXPECT_EQ(SpellerAddChangeUdr(session_, 0, word.c_str(), fits.c_str()), ErrorNone);
  EXPECT_EQ(ListSizes(), (std::vector<std::size_t>{1, 0, 0}));
}

}  // namespace
