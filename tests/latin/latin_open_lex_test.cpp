// SpellerOpenLex in the Latin library: the main lexicon chosen by the spelling
// variant, user lexicons, reopening, and what the host is told.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../common/host_lex_open.h"
#include "../common/temp_folder.h"
#include "../common/unreadable_user_files.h"
#include "../engine/user_file_bytes.h"
#include "../common/user_data_folder.h"
#include "latin/lexicon_variant.h"
#include "latin_lex_fixture.h"
#include "latin_session_fixture.h"

namespace {

using testing_support::LatinLex;
using testing_support::LatinLexFolder;
using testing_support::LatinSessionTest;
using testing_support::Opened;
using testing_support::OpenLex;
using testing_support::PatternOutput;
using testing_support::TempFolder;
using testing_support::Untouched;
using testing_support::UserDataFolder;

// Writes UTF-16 little-endian text: the byte-order mark FF FE, then each unit's low byte before
// its high byte.
void WriteUserLexicon(const std::filesystem::path& file, std::u16string_view lines) {
  std::vector<unsigned char> bytes = {0xFF, 0xFE};
  for (char16_t unit : lines) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  testing_support::WriteBytes(file, bytes);
}

std::vector<unsigned char> Ascii(std::string_view text) { return {text.begin(), text.end()}; }

TEST(VariantFileName, FollowsTheVariantCode) {
  struct Case {
    std::uint32_t code;
    std::u16string_view name;
  };
  // Codes 2 to 9 put that digit after the marker, and 10 to 12 put A to C. Codes 0 and 1, and
  // every code from 13 up, give the E name.
  const Case cases[] = {
      {0, u"\\QORVENSE.LEX"},  {1, u"\\QORVENSE.LEX"},  {2, u"\\QORVENS2.LEX"},  {9, u"\\QORVENS9.LEX"},
      {10, u"\\QORVENSA.LEX"}, {11, u"\\QORVENSB.LEX"}, {12, u"\\QORVENSC.LEX"}, {13, u"\\QORVENSE.LEX"},
      {0xFFFFFFFF, u"\\QORVENSE.LEX"},
  };
  for (const Case& c : cases) {
    // The offset is the index of the separator before the marker. The new name replaces everything
    // from there, leaving "C:\\Lex".
    char16_t path[kWordCapacity] = u"C:\\Lex\\QORVENS.LEX";
    ASSERT_TRUE(PutVariantFileName(path, 6, c.code));
    std::u16string expected = u"C:\\Lex";
    expected += c.name;
    EXPECT_EQ(std::u16string_view(path), expected) << c.code;
  }
}

TEST(VariantFileName, MarkerIsMatchedExactly) {
  // The first occurrence counts, giving 2 for the separator before the folder name. The match is
  // case-sensitive and needs the full marker.
  EXPECT_EQ(FindVariantMarker(u"C:\\Lex\\QORVENS.LEX"), 6u);
  EXPECT_EQ(FindVariantMarker(u"C:\\QORVENS\\QORVENS.LEX"), 2u);
  EXPECT_EQ(FindVariantMarker(u"C:\\Lex\\qorvens.lex"), std::nullopt);
  EXPECT_EQ(FindVariantMarker(u"C:\\Lex\\QORVEN.LEX"), std::nullopt);
}

TEST(VariantFileName, NameThatWouldNotFitLeavesThePath) {
  // 500 units, a separator and the marker make 508 units, and the variant name starting at offset
  // 500 needs 13 more.
  std::u16string longPath(500, u'a');
  longPath += u"\\QORVENS";
  char16_t path[kWordCapacity];
  std::u16string_view(longPath).copy(path, longPath.size());
  // copy writes no terminating zero, so it is added here.
  path[longPath.size()] = 0;
  EXPECT_FALSE(PutVariantFileName(path, 500, 2));
  // A refused name leaves the path exactly as it was.
  EXPECT_EQ(std::u16string_view(path), longPath);
  EXPECT_TRUE(PutVariantFileName(path, 498, 2));  // 498 + 13 units leave room for the zero
}

using MainLexicon = LatinSessionTest;

TEST_F(MainLexicon, MarkedPathOpensTheVariantsFile) {
  struct Case {
    const char* settings;
    std::u16string_view known;
    std::u16string_view unknown;
  };
  // The [COL] setting variant-dictionary picks the main file, as seen from which word it holds. No
  // settings file, code 0 and code 13 all give the default file, while 2 and 10 give their own.
  const Case cases[] = {
      {nullptr, u"prima", u"secunda"},
      {"[COL]\r\nvariant-dictionary=0\r\n", u"prima", u"secunda"},
      {"[COL]\r\nvariant-dictionary=2\r\n", u"secunda", u"prima"},
      {"[COL]\r\nvariant-dictionary=10\r\n", u"decima", u"prima"},
      {"[COL]\r\nvariant-dictionary=13\r\n", u"prima", u"decima"},
  };
  for (const Case& c : cases) {
    // Each case starts a new session under its own user data folder, with or without a settings
    // file.
    UserDataFolder data;
    if (c.settings) testing_support::WriteBytes(data.File("settings.ini"), Ascii(c.settings));
    spellsession* session = nullptr;
    SpellerInitParams params{0};
    ASSERT_EQ(SpellerInit(&session, &params), ErrorNone);
    const Opened opened = OpenLex(session, LatinLex(u"QORVENS.LEX"), LexTypeMain, LatinLanguageId);
    EXPECT_EQ(opened.result, ErrorNone) << c.settings;
    // Swapping lets the fixture's Verify run on the new session. Swapping back lets TearDown end
    // the fixture's session, while this one is ended below.
    std::swap(session, session_);
    EXPECT_EQ(Verify(c.known).result.status, StatusOk) << c.settings;
    EXPECT_EQ(Verify(c.unknown).result.status, StatusUnknownWord) << c.settings;
    std::swap(session, session_);
    EXPECT_EQ(SpellerTerminate(session, 0), ErrorNone);
  }
}

TEST_F(MainLexicon, OpenReportsTheNewListAndItsWordsAreKnown) {
  const Opened opened = OpenLex(session_, LatinLex(u"plain.LEX"), LexTypeMain, LatinAltLanguageId);
  ASSERT_EQ(opened.result, ErrorNone);
  // vendorTextBytes is 48 because the 23 units of this text plus a zero make 24 units of 2 bytes.
  // Id 3 follows the three session lists.
  EXPECT_EQ(std::u16string_view(opened.output.vendorText), u"Tesquinorel Quenvarlisk");
  EXPECT_EQ(opened.output.lexId, 3u);
  EXPECT_EQ(opened.output.vendorTextBytes, 48u);
  EXPECT_EQ(opened.output.infoValue, 0x00010000u);
  EXPECT_EQ(opened.output.readOnly, 1u);
  EXPECT_EQ(opened.output.language, LatinAltLanguageId);
  EXPECT_EQ(session_->dictionaries[3]->typeWord, TypeMainLexicon);
  // Windows-1252 entries: the ligatures are found as the text writes them.
  EXPECT_EQ(Verify(u"amicus caelum c\u00E6lum \u0152conomia Roma ROMA").result.status, StatusOk);
  EXPECT_EQ(Verify(u"amicos").result.status, StatusUnknownWord);
}

TEST_F(MainLexicon, SecondOpenOfThePathReportsTheSameList) {
  ASSERT_EQ(OpenLex(session_, LatinLex(u"plain.LEX"), LexTypeMain, LatinAltLanguageId).result, ErrorNone);
  // Opening the same path again adds no list, so the id is still 3 and the count 4. The reported
  // language is the one this call asked for.
  const Opened again = OpenLex(session_, LatinLex(u"plain.LEX"), LexTypeMain, LatinLanguageId);
  EXPECT_EQ(again.result, ErrorNone);
  EXPECT_EQ(again.output.lexId, 3u);
  EXPECT_EQ(again.output.readOnly, 1u);
  EXPECT_EQ(again.output.language, LatinLanguageId);
  EXPECT_EQ(session_->dictionaryCount, 4);
}

TEST_F(MainLexicon, RefusalsLeaveTheOutputAlone) {
  struct Case {
    const char* name;
    std::u16string path;
    std::uint16_t language;
    std::uint32_t expected;
  };
  // Language 0, 0xFFFF and Greek are refused with the user-lexicon error even for a main open. A
  // missing file, a 512-unit path and a variant name that would run past 511 units give the
  // main-lexicon error. No list is added in any case.
  const Case cases[] = {
      {"language 0", LatinLex(u"plain.LEX"), AnyLanguageId, ErrorUserLexicon},
      {"language 0xFFFF", LatinLex(u"plain.LEX"), AnyLanguageIdAlt, ErrorUserLexicon},
      {"Greek", LatinLex(u"plain.LEX"), GreekLanguageId, ErrorUserLexicon},
      {"missing file", LatinLex(u"missing.LEX"), LatinLanguageId, ErrorMainLexicon},
      {"path of 512 units", std::u16string(512, u'a'), LatinLanguageId, ErrorMainLexicon},
      {"variant name past 511 units", std::u16string(500, u'a') + u"\\QORVENS", LatinLanguageId, ErrorMainLexicon},
  };
  for (const Case& c : cases) {
    const Opened opened = OpenLex(session_, c.path, LexTypeMain, c.language);
    EXPECT_EQ(opened.result, c.expected) << c.name;
    EXPECT_TRUE(Untouched(opened.output)) << c.name;
    EXPECT_EQ(session_->dictionaryCount, 3) << c.name;
  }
}

class UserLexicon : public LatinSessionTest {
 protected:
  // Writes the lines to a file in the temporary folder and returns its path as UTF-16.
  std::u16string Lexicon(std::string_view name, std::u16string_view lines) {
    WriteUserLexicon(folder_.File(name), lines);
    return folder_.File16(name);
  }
  TempFolder folder_;
};

TEST_F(UserLexicon, OpenAndReopenLoadTheFileIntoOneList) {
  const std::u16string path = Lexicon("mine.dic", u"amicus\r\n");
  const Opened opened = OpenLex(session_, path, LexTypeUser, LatinAltLanguageId);
  ASSERT_EQ(opened.result, ErrorNone);
  EXPECT_EQ(opened.output.lexId, 3u);
  EXPECT_EQ(opened.output.readOnly, 0u);
  EXPECT_EQ(opened.output.language, LatinAltLanguageId);
  EXPECT_EQ(opened.output.vendorTextBytes, 48u);
  EXPECT_EQ(Verify(u"amicus").result.status, StatusOk);

  // Rewrites the file with a second word before opening the same path again.
  Lexicon("mine.dic", u"amicus\r\nnouus\r\n");
  const Opened again = OpenLex(session_, path, LexTypeUser, AnyLanguageId);
  EXPECT_EQ(again.result, ErrorNone);
  EXPECT_EQ(again.output.lexId, 3u);
  // Asking for any language reports LatinLanguageId, and the file is read again into the same
  // list, so "nouus" is now known.
  EXPECT_EQ(again.output.language, LatinLanguageId);
  EXPECT_EQ(again.output.readOnly, 0u);
  EXPECT_EQ(session_->dictionaryCount, 4);
  EXPECT_EQ(Verify(u"nouus").result.status, StatusOk);
}

TEST_F(UserLexicon, RefusedLanguageReportsTheLastListWithAnError) {
  // Refusing Greek still writes the id of the last list (2), readOnly 0 and the asked language.
  // vendorText becomes null, and the two byte fields keep the pattern.
  const Opened opened = OpenLex(session_, Lexicon("mine.dic", u"amicus\r\n"), LexTypeUser, GreekLanguageId);
  EXPECT_EQ(opened.result, ErrorUserLexicon);
  EXPECT_EQ(opened.output.vendorText, nullptr);
  EXPECT_EQ(opened.output.lexId, 2u);
  EXPECT_EQ(opened.output.readOnly, 0u);
  EXPECT_EQ(opened.output.language, GreekLanguageId);
  EXPECT_EQ(opened.output.vendorTextBytes, 0xEEEEEEEEu);
  EXPECT_EQ(opened.output.infoValue, 0xEEEEEEEEu);
  EXPECT_EQ(session_->dictionaryCount, 3);
}

TEST_F(UserLexicon, PathBeyond511UnitsIsRefusedNotCut) {
  // The path is longer than 511 units, and it is refused rather than shortened to fit.
  const Opened opened = OpenLex(session_, folder_.File16("x") + std::u16string(512, u'x'), LexTypeUser, 0);
  EXPECT_EQ(opened.result, ErrorUserLexicon);
  EXPECT_TRUE(Untouched(opened.output));
  EXPECT_EQ(session_->dictionaryCount, 3);
}

// A file known only in part is refused, so that the write-back at the end of
// the session cannot cut it down; the file is left as it is.
TEST_F(UserLexicon, FileItCannotReadWholeIsRefusedAndLeftAlone) {
  struct Case {
    std::string what;
    std::vector<unsigned char> bytes;
    bool readsFail;
  };
  std::vector<Case> cases;
  // The cases are each unreadable encoding, plus a 20000-word file whose reads fail after the
  // first 65536 bytes.
  for (const auto& file : testing_support::UnreadableEncodings()) cases.push_back({file.what, file.bytes, false});
  const auto large = testing_support::WordFile(testing_support::NumberedWords(20000));
  cases.push_back({"reads failing after 64 KiB", large, true});
  for (const Case& c : cases) {
    testing_support::WriteBytes(folder_.File("mine.dic"), c.bytes);
    Opened opened{};
    {
      std::optional<testing_support::ReadsFail> failing;
      if (c.readsFail) failing.emplace(folder_.File("mine.dic"), 65536);
      opened = OpenLex(session_, folder_.File16("mine.dic"), LexTypeUser, LatinLanguageId);
    }
    EXPECT_EQ(opened.result, ErrorUserLexicon) << c.what;
    EXPECT_TRUE(Untouched(opened.output)) << c.what;
    EXPECT_EQ(session_->dictionaryCount, 3) << c.what;
    // The file's bytes are exactly those written, so the refused open changed nothing on disk.
    EXPECT_EQ(testing_support::ReadBytes(folder_.File("mine.dic")), c.bytes) << c.what;
  }
}

TEST_F(UserLexicon, FullTableRefusesAFurtherList) {
  // 125 empty user lexicons plus the three session lists fill the table's 128 entries.
  for (int i = 0; i < 125; ++i) {
    std::string name = std::to_string(i);
    name += ".dic";
    const std::u16string path = Lexicon(name, u"");
    ASSERT_EQ(OpenLex(session_, path, LexTypeUser, 0).result, ErrorNone);
  }
  ASSERT_EQ(session_->dictionaryCount, 128);
  const Opened user = OpenLex(session_, Lexicon("more.dic", u"amicus\r\n"), LexTypeUser, 0);
  EXPECT_EQ(user.result, ErrorUserLexicon);
  EXPECT_TRUE(Untouched(user.output));
  // A main lexicon is refused as well once the table is full, with its own error.
  const Opened main = OpenLex(session_, LatinLex(u"plain.LEX"), LexTypeMain, LatinLanguageId);
  EXPECT_EQ(main.result, ErrorMainLexicon);
  EXPECT_TRUE(Untouched(main.output));
  EXPECT_EQ(session_->dictionaryCount, 128);
  // "amicus" is unknown because the refused file was never loaded.
  EXPECT_EQ(Verify(u"amicus").result.status, StatusUnknownWord);
  // The lists already there are still found by their path.
  EXPECT_EQ(OpenLex(session_, folder_.File16("7.dic"), LexTypeUser, 0).output.lexId, 10u);
}

using OtherLexiconKind = LatinSessionTest;

// Such an open names no list, so edits through its id reach no lexicon.
TEST_F(OtherLexiconKind, OpensNothingAndNamesNoList) {
  const std::u16string path = u"C:\\nowhere\\other.lex";
  // Kind 3 is neither main nor user. It succeeds and reports the vendor text, but adds no list.
  const Opened opened = OpenLex(session_, path, 3, LatinLanguageId);
  EXPECT_EQ(opened.result, ErrorNone);
  EXPECT_EQ(opened.output.lexId, kNoLexiconId);
  EXPECT_EQ(opened.output.readOnly, 0u);
  EXPECT_EQ(opened.output.language, LatinLanguageId);
  EXPECT_EQ(std::u16string_view(opened.output.vendorText), u"Tesquinorel Quenvarlisk");
  EXPECT_EQ(session_->dictionaryCount, 3);

  // Adding through kNoLexiconId still returns ErrorNone, yet the word does not become known.
  EXPECT_EQ(SpellerAddUdr(session_, opened.output.lexId, u"amicus"), ErrorNone);
  EXPECT_EQ(Verify(u"amicus").result.status, StatusUnknownWord);

  const Opened greek = OpenLex(session_, path, 3, GreekLanguageId);
  // This kind also refuses Greek, with the user-lexicon error and no vendor text.
  EXPECT_EQ(greek.result, ErrorUserLexicon);
  EXPECT_EQ(greek.output.lexId, kNoLexiconId);
  EXPECT_EQ(greek.output.vendorText, nullptr);
}

TEST(LatinOpenLex, NullSessionIsRefusedByKind) {
  const std::u16string path = u"C:\\lex.dic";
  LexInput input{path.c_str(), 0, LexTypeUser, LatinLanguageId};
  LexOutput output = PatternOutput();
  // With a null session, the error follows the requested kind: user for a user open, main for a
  // main open. The output stays untouched both times.
  EXPECT_EQ(SpellerOpenLex(nullptr, &input, &output), ErrorUserLexicon);
  input.lexType = LexTypeMain;
  EXPECT_EQ(SpellerOpenLex(nullptr, &input, &output), ErrorMainLexicon);
  EXPECT_TRUE(Untouched(output));
}

}  // namespace
