// SpellerOpenLex in the Greek library: the main lexicon, user lexicons,
// reopening, and what the host is told.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../engine/user_file_bytes.h"
#include "../common/host_lex_open.h"
#include "../common/temp_folder.h"
#include "greek_lex_fixture.h"
#include "greek_session_fixture.h"
#include "spell-gr/greek_library.h"

namespace {

using testing_support::GreekSessionTest;
using testing_support::GreekTestLex;
using testing_support::HostSuggestions;
using testing_support::HostText;
using testing_support::Opened;
using testing_support::OpenLex;
using testing_support::PatternOutput;
using testing_support::TempFolder;
using testing_support::Untouched;
using testing_support::WordFile;
using testing_support::WriteBytes;

// A lex type that is neither main nor user; opening with it adds no list.
constexpr std::uint32_t kOtherLexType = 3;
// A session starts with three lists, so the first lexicon opened gets index 3, and that index is
// its lexId.
constexpr std::uint16_t kFirstLexiconIndex = 3;

class GreekOpenLex : public GreekSessionTest {
 protected:
  Opened Open(const std::u16string& path, std::uint32_t lexType, std::uint16_t language) {
    return OpenLex(session, path, lexType, language);
  }

  // Writes the words as a user-lexicon file in the test's folder and returns its path; calling
  // again with the same name replaces the file.
  std::u16string UserLexicon(const char* name, const std::vector<std::u16string>& words) {
    WriteBytes(folder.File(name), WordFile(words));
    return folder.File16(name);
  }

  // Verifies the text through the host interface and answers whether its status came back
  // StatusOk; the text may hold several words.
  bool Knows(std::u16string_view word) {
    HostSuggestions host(2, 0);
    EXPECT_EQ(Check(CommandVerify, HostText(word), host), ErrorNone);
    return host.result.status == StatusOk;
  }

  TempFolder folder;
};

// Checks every field a successful open fills in: the vendor text, its byte count and the info
// value, which are the same for every lexicon here, plus the lexId, read-only flag and language of
// this one.
void ExpectDescribed(const Opened& opened, std::uintptr_t lexId, std::uint32_t readOnly, std::uint16_t language) {
  EXPECT_EQ(opened.result, ErrorNone);
  EXPECT_EQ(std::u16string_view(opened.output.vendorText), u"Tesquinorel Quenvarlisk");
  EXPECT_EQ(opened.output.lexId, lexId);
  EXPECT_EQ(opened.output.vendorTextBytes, 48u);
  EXPECT_EQ(opened.output.infoValue, 0x00010000u);
  EXPECT_EQ(opened.output.readOnly, readOnly);
  EXPECT_EQ(opened.output.language, language);
}

// The main lexicon lands as the fourth list with the main type, and it is read-only: SpellerAddUdr
// through its id reports ErrorNone, yet the word stays unknown.
TEST_F(GreekOpenLex, MainLexiconOpensReadOnlyAndAnswersLookups) {
  ASSERT_FALSE(Knows(u"ἀρετή"));
  const Opened opened = Open(GreekTestLex(), LexTypeMain, GreekLanguageId);
  ExpectDescribed(opened, kFirstLexiconIndex, 1, GreekLanguageId);
  EXPECT_EQ(session->dictionaryCount, 4u);
  EXPECT_EQ(session->dictionaries[3]->typeWord, TypeMainLexicon);
  EXPECT_TRUE(Knows(u"ἀρετή λόγος Ἄνθρωπος ἀλλ\u2019"));
  EXPECT_EQ(SpellerAddUdr(session, opened.output.lexId, u"ξψ"), ErrorNone);
  EXPECT_FALSE(Knows(u"ξψ"));
}

TEST_F(GreekOpenLex, MainLexiconUnderAnotherLanguageIsRefusedAsAUserLexicon) {
  // Only Greek opens the main lexicon; Latin, 0 and 0xFFFF get the user-lexicon error, although 0
  // and 0xFFFF are accepted for user lexicons.
  for (std::uint16_t language : {std::uint16_t{LatinLanguageId}, std::uint16_t{0}, std::uint16_t{0xFFFF}}) {
    const Opened opened = Open(GreekTestLex(), LexTypeMain, language);
    EXPECT_EQ(opened.result, ErrorUserLexicon) << language;
    EXPECT_TRUE(Untouched(opened.output));
  }
  EXPECT_EQ(session->dictionaryCount, 3u);
}

TEST_F(GreekOpenLex, MainLexiconThatCannotBeLoadedReportsIt) {
  const Opened opened = Open(folder.File16("missing.LEX"), LexTypeMain, GreekLanguageId);
  EXPECT_EQ(opened.result, ErrorMainLexicon);
  EXPECT_TRUE(Untouched(opened.output));
  EXPECT_EQ(session->dictionaryCount, 3u);
}

struct LanguageCase {
  std::uint16_t language;
  std::uint32_t result;
};

class GreekUserLexiconLanguage : public GreekOpenLex, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GreekUserLexiconLanguage, AcceptedLanguagesOpenTheFile) {
  const LanguageCase& c = GetParam();
  const Opened opened = Open(UserLexicon("user.dic", {u"ξψ"}), LexTypeUser, c.language);
  EXPECT_EQ(opened.result, c.result);
  // The read-only flag and language are written whether or not the open succeeds.
  EXPECT_EQ(opened.output.readOnly, 0u);
  EXPECT_EQ(opened.output.language, c.language);
  if (c.result == ErrorNone) {
    ExpectDescribed(opened, kFirstLexiconIndex, 0, c.language);
    EXPECT_TRUE(Knows(u"ξψ"));
  } else {
    // Nothing opened; the id names the last list, with the error.
    EXPECT_EQ(opened.output.vendorText, nullptr);
    EXPECT_EQ(opened.output.lexId, 2u);
    // On refusal the byte count and info value keep PatternOutput's values.
    EXPECT_EQ(opened.output.vendorTextBytes, PatternOutput().vendorTextBytes);
    EXPECT_EQ(opened.output.infoValue, PatternOutput().infoValue);
    EXPECT_FALSE(Knows(u"ξψ"));
  }
}

INSTANTIATE_TEST_SUITE_P(GreekOpenLex, GreekUserLexiconLanguage,
                         ::testing::Values(LanguageCase{0, ErrorNone}, LanguageCase{GreekLanguageId, ErrorNone},
                                           LanguageCase{0xFFFF, ErrorNone},
                                           LanguageCase{LatinLanguageId, ErrorUserLexicon},
                                           LanguageCase{LatinAltLanguageId, ErrorUserLexicon}));

// Reopening a path already in the table reuses its list at index 3 and adds none; the language
// passed is not checked, and the reported language is Greek although the first open passed 0.
TEST_F(GreekOpenLex, SamePathAgainKeepsItsListAndRereadsTheUserFile) {
  const std::u16string path = UserLexicon("user.dic", {u"ξψ"});
  ASSERT_EQ(Open(path, LexTypeUser, 0).result, ErrorNone);
  UserLexicon("user.dic", {u"ωω"});
  const Opened again = Open(path, LexTypeUser, LatinLanguageId);  // the language is not tested again
  ExpectDescribed(again, kFirstLexiconIndex, 0, GreekLanguageId);
  EXPECT_EQ(session->dictionaryCount, 4u);
  // The rewritten file holds only ωω, yet ξψ from the first read is still known.
  EXPECT_TRUE(Knows(u"ξψ ωω"));

  ASSERT_EQ(Open(GreekTestLex(), LexTypeMain, GreekLanguageId).result, ErrorNone);
  // Opening the same main lexicon again, with language 0 this time, gives back its index 4 as
  // read-only Greek, and the table has grown by one only.
  ExpectDescribed(Open(GreekTestLex(), LexTypeMain, 0), 4, 1, GreekLanguageId);
  EXPECT_EQ(session->dictionaryCount, 5u);
}

// With the other lex type, Greek gets a full description but kNoLexiconId and no list; Latin is
// refused with the user-lexicon error.
TEST_F(GreekOpenLex, OtherLexTypeOpensNothingAndNamesNoList) {
  const std::u16string path = UserLexicon("user.dic", {u"ξψ"});
  const Opened opened = Open(path, kOtherLexType, GreekLanguageId);
  ExpectDescribed(opened, kNoLexiconId, 0, GreekLanguageId);
  EXPECT_EQ(session->dictionaryCount, 3u);
  EXPECT_FALSE(Knows(u"ξψ"));

  const Opened refused = Open(path, kOtherLexType, LatinLanguageId);
  EXPECT_EQ(refused.result, ErrorUserLexicon);
  EXPECT_EQ(refused.output.lexId, kNoLexiconId);
  EXPECT_EQ(refused.output.vendorText, nullptr);
  // Edits through that id reach no list.
  EXPECT_EQ(SpellerAddUdr(session, opened.output.lexId, u"ξψ"), ErrorNone);
  EXPECT_FALSE(Knows(u"ξψ"));
}

TEST_F(GreekOpenLex, FullTableRefusesAFurtherLexiconByKind) {
  // Three lists already stand, so 125 empty user files fill the table to its 128 entries.
  for (int i = 0; session->dictionaryCount < 128; ++i) {
    const std::string name = "user" + std::to_string(i) + ".dic";
    ASSERT_EQ(Open(UserLexicon(name.c_str(), {}), LexTypeUser, 0).result, ErrorNone);
  }
  // With the table full, each kind is refused with its own error and the output is left as it was.
  const Opened user = Open(UserLexicon("one-more.dic", {}), LexTypeUser, 0);
  EXPECT_EQ(user.result, ErrorUserLexicon);
  EXPECT_TRUE(Untouched(user.output));
  const Opened main = Open(GreekTestLex(), LexTypeMain, GreekLanguageId);
  EXPECT_EQ(main.result, ErrorMainLexicon);
  EXPECT_TRUE(Untouched(main.output));
  EXPECT_EQ(session->dictionaryCount, 128u);
}

TEST_F(GreekOpenLex, PathTooLongForTheBufferIsRefusedNotCut) {
  const std::u16string cut = UserLexicon("user.dic", {u"ξψ"});
  // The long path starts with the real file's path plus a backslash and is padded to kWordCapacity
  // units, which needs that path to be shorter. Both kinds refuse it with their own error and
  // leave the output as it was, and the table keeps only the list from the earlier open.
  std::u16string longPath = cut + u"\\";
  longPath.resize(kWordCapacity, u'x');
  ASSERT_EQ(Open(cut, LexTypeUser, 0).result, ErrorNone);
  for (const auto lexType : {std::uint32_t{LexTypeUser}, std::uint32_t{LexTypeMain}}) {
    const Opened opened = Open(longPath, lexType, GreekLanguageId);
    EXPECT_EQ(opened.result, lexType == LexTypeMain ? ErrorMainLexicon : ErrorUserLexicon);
    EXPECT_TRUE(Untouched(opened.output));
  }
  EXPECT_EQ(session->dictionaryCount, 4u);
}

}  // namespace
