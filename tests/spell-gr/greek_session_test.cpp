// The Greek library's version, session start, options and list additions.
#include <gtest/gtest.h>

#include <string>

#include "../common/temp_folder.h"
#include "../common/user_data_folder.h"
#include "engine/dictionary.h"
#include "greek_session_fixture.h"

namespace {

using testing_support::GreekSessionTest;
using testing_support::TempFolder;
using testing_support::UserDataFolder;
using testing_support::WriteBytes;

// SpellerVersion fills a record the caller owns, so no session is opened. The vendor text, the API
// number and all four vendor numbers are pinned exactly, and any change to them fails here.
TEST(GreekVersion, WritesTheGreekValuesWithoutASession) {
  SpellerVersionInfo info{};
  ASSERT_EQ(SpellerVersion(&info), ErrorNone);
  EXPECT_EQ(std::u16string_view(info.vendorText), u"Tesquinorel quenvarlisk");
  EXPECT_EQ(info.apiVersion, 0x03000000u);
  EXPECT_EQ(info.vendorNumbers[0], 1u);
  EXPECT_EQ(info.vendorNumbers[1], 9u);
  EXPECT_EQ(info.vendorNumbers[2], 4u);
  EXPECT_EQ(info.vendorNumbers[3], 10u);
}

// The header line a list keeps in its text block.
std::string HeaderLine(const dictionary& list) {
  // Reads exactly 11 narrow bytes from the start of textBlock. "#LID 1077\r\n" is 9 characters
  // plus CR and LF, which is 11, so the comparison covers the whole header line and nothing after
  // it.
  return {reinterpret_cast<const char*>(list.textBlock), 11};
}

using GreekInit = GreekSessionTest;

// SetUp has already run SpellerInit with the fixture's params. The session must be live, must hold
// the address of params as an integer, must have unknown-word logging off with an empty log path,
// and must report options 5.
TEST_F(GreekInit, OpensTheThreeSessionListsInGreek) {
  EXPECT_EQ(session->live, 1u);
  EXPECT_EQ(session->hostParams, reinterpret_cast<std::uintptr_t>(&params));
  EXPECT_EQ(session->logUnknownWords, 0);
  EXPECT_EQ(session->unknownWordsPath[0], 0);
  std::uint32_t options = 0;
  EXPECT_EQ(SpellerGetOptions(session, 0, &options), ErrorNone);
  EXPECT_EQ(options, 5u);

  const struct {
    const char16_t* name;
    std::uint16_t type;
  } expected[] = {{u"ChangeOnce", TypeChangeOnce}, {u"ChangeAlways", TypeChangeAlways},
                  {u"IgnoreAlways", TypeIgnoreAlways}};
  // The lists are in a fixed order: index 0 is ChangeOnce, 1 is ChangeAlways and 2 is
  // IgnoreAlways. This matches the fixture's ids 0, 1 and 2, and the later tests index
  // dictionaries by those same numbers.
  ASSERT_EQ(session->dictionaryCount, 3u);
  for (int i = 0; i < 3; ++i) {
    const dictionary& list = *session->dictionaries[i];
    EXPECT_EQ(std::u16string_view(list.name), expected[i].name);
    EXPECT_EQ(list.typeWord, expected[i].type);
    EXPECT_EQ(HeaderLine(list), "#LID 1077\r\n");
  }
}

// A null params record is accepted, and hostParams becomes 0. No fixture owns this session, so the
// test terminates it itself.
TEST(GreekInitWithoutParams, AcceptsANullRecord) {
  spellsession* session = nullptr;
  ASSERT_EQ(SpellerInit(&session, nullptr), ErrorNone);
  EXPECT_EQ(session->hostParams, 0u);
  EXPECT_EQ(SpellerTerminate(session, 0), ErrorNone);
}

using GreekSetOptions = GreekSessionTest;

// settings.ini sets all three keys, yet SpellerSetOptions picks up only logUnknownWords=7; both
// variant flags stay 0. The option value 7 is stored whatever the id, and the id 0x1234 goes to
// optionId. With logging on, the call also creates unknown-words.ini in the data folder.
TEST_F(GreekSetOptions, StoresTheValueWhateverTheIdAndReadsOnlyTheLogSetting) {
  UserDataFolder data;
  const std::string settings = "[COL]\r\nvariant-uppercaseV=1\r\nvariant-ticiVariation=1\r\nlogUnknownWords=7\r\n";
  WriteBytes(data.File("settings.ini"), {settings.begin(), settings.end()});
  ASSERT_EQ(SpellerSetOptions(session, 0x1234, 7), ErrorNone);
  std::uint32_t options = 0;
  SpellerGetOptions(session, 0, &options);
  EXPECT_EQ(options, 7u);
  EXPECT_EQ(session->optionId, 0x1234u);
  EXPECT_EQ(session->logUnknownWords, 7);
  EXPECT_EQ(session->variantUppercaseV, 0);
  EXPECT_EQ(session->variantTiciVariation, 0);
  EXPECT_TRUE(std::filesystem::exists(data.File("unknown-words.ini")));
}

TEST(GreekSetOptionsWithoutSession, ReportsTheNullSession) {
  EXPECT_EQ(SpellerSetOptions(nullptr, 0, 7), ErrorNullSession);
}

// The words a list holds, in set order.
std::vector<std::u16string> Words(const dictionary& list) { return {list.wordSet.begin(), list.wordSet.end()}; }

using GreekAddUdr = GreekSessionTest;

// Id 1 selects the ChangeAlways list, and the tonos ό is stored as its oxia form U+1F79. Id 3 adds
// nothing, and list 0 ends up holding ξψ once. 0x10000 is masked to its low 16 bits, giving 0
// (ChangeOnce), which is where that single ξψ comes from.
TEST_F(GreekAddUdr, AddsTheNormalisedWordOrNothingForAnUnknownId) {
  EXPECT_EQ(SpellerAddUdr(session, 1, u"λ\u03CCγος"), ErrorNone);
  EXPECT_EQ(Words(*session->dictionaries[1]), std::vector<std::u16string>{u"λ\u1F79γος"});
  EXPECT_EQ(SpellerAddUdr(session, 3, u"ξψ"), ErrorNone);
  EXPECT_EQ(SpellerAddUdr(session, 0x10000, u"ξψ"), ErrorNone);  // low 16 bits: ChangeOnce
  EXPECT_EQ(Words(*session->dictionaries[0]), std::vector<std::u16string>{u"ξψ"});
}

// udrType is the id passed to SpellerAddChangeUdr. index is the list expected to hold the entry
// afterwards.
struct ChangeCase {
  std::uint32_t udrType;
  int index;  // -1: no list
};

class GreekAddChangeUdr : public GreekSessionTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // SpellerOpenLex on a two-byte user file adds an empty fourth list at index 3. That raises
  // dictionaryCount to 4, so id 5 has a target.
  void SetUp() override {
    GreekSessionTest::SetUp();
    // A fourth list, as the first lexicon the host opens would be.
    WriteBytes(folder.File("user.dic"), {0xFF, 0xFE});
    const std::u16string path = folder.File16("user.dic");
    LexInput input{};
    input.path = path.c_str();
    input.lexType = LexTypeUser;
    LexOutput output{};
    ASSERT_EQ(SpellerOpenLex(session, &input, &output), ErrorNone);
  }

  TempFolder folder;
};

// The entry is stored as the word, one blank and the normalised replacement, in the selected list
// only. The loop runs over every list, including the opened lexicon, and each of the others must
// stay empty.
TEST_P(GreekAddChangeUdr, AddsWordBlankReplacementToTheSelectedList) {
  const ChangeCase& c = GetParam();
  EXPECT_EQ(SpellerAddChangeUdr(session, c.udrType, u"λογος", u"λ\u03CCγος"), ErrorNone);
  for (int i = 0; i < session->dictionaryCount; ++i) {
    const std::vector<std::u16string> expected =
        i == c.index ? std::vector<std::u16string>{u"λογος λ\u1F79γος"} : std::vector<std::u16string>{};
    EXPECT_EQ(Words(*session->dictionaries[i]), expected) << "list " << i;
  }
}

// Ids 0, 1 and 2 map directly to lists 0, 1 and 2. Id 3 goes to 1, 4 to 2, and 5 to the opened
// lexicon. 0x10003 has low bits 3, so it lands in list 1. Ids 6 and 0xFFFF add nothing but still
// return ErrorNone.
INSTANTIATE_TEST_SUITE_P(GreekUdr, GreekAddChangeUdr,
                         ::testing::Values(ChangeCase{0, 0}, ChangeCase{1, 1}, ChangeCase{2, 2}, ChangeCase{3, 1},
                                           ChangeCase{4, 2}, ChangeCase{5, 3}, ChangeCase{0x10003, 1},
                                           ChangeCase{6, -1}, ChangeCase{0xFFFF, -1}));

using GreekAddChangeUdrLimits = GreekSessionTest;

// The stored entry may be at most 511 units long. 255 + 1 + 255 = 511 is accepted. 255 + 1 + 256 =
// 512 is refused with ErrorUserLexicon rather than cut short, and a null word is refused the same
// way. List 1 ends up holding only the first entry.
TEST_F(GreekAddChangeUdrLimits, EntryBeyond511UnitsIsRefusedNotCut) {
  const std::u16string word(255, u'α');
  const std::u16string fits(255, u'β');   // 255 + 1 + 255 = 511
  const std::u16string tooLong(256, u'β');
  EXPECT_EQ(SpellerAddChangeUdr(session, 1, word.c_str(), fits.c_str()), ErrorNone);
  EXPECT_EQ(SpellerAddChangeUdr(session, 1, word.c_str(), tooLong.c_str()), ErrorUserLexicon);
  EXPECT_EQ(SpellerAddChangeUdr(session, 1, nullptr, fits.c_str()), ErrorUserLexicon);
  EXPECT_EQ(Words(*session->dictionaries[1]), std::vector<std::u16string>{word + u" " + fits});
}

}  // namespace
