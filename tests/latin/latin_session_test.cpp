// The start of a Latin session, its version record and its options.
#include <cstring>
#include <vector>

#include "../common/user_data_folder.h"
#include "latin/latin_session.h"
#include "latin_session_fixture.h"

namespace {

using testing_support::LatinSessionTest;
using testing_support::UserDataFolder;

std::vector<unsigned char> Ascii(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SpellerVersion, WritesTheLatinValuesAndNothingElse) {
  // The eight bytes after the record carry the fill pattern, so a write past SpellerVersionInfo
  // would show.
  struct Padded {
    SpellerVersionInfo info;
    unsigned char after[8];
  } record;
  std::memset(&record, 0xEE, sizeof record);
  EXPECT_EQ(SpellerVersion(&record.info), ErrorNone);
  EXPECT_EQ(std::u16string_view(record.info.vendorText), u"Tesquinorel quenvarlisk");
  EXPECT_EQ(record.info.apiVersion, 0x03000000u);
  // The vendor numbers are compared as four 32-bit values.
  const std::uint32_t numbers[] = {0, 2, 8, 10};
  EXPECT_EQ(std::memcmp(record.info.vendorNumbers, numbers, sizeof numbers), 0);
  for (unsigned char byte : record.after) EXPECT_EQ(byte, 0xEE);
}

using LatinSessionStart = LatinSessionTest;

TEST_F(LatinSessionStart, HoldsTheThreeSessionListsAndTheStartValues) {
  struct Row {
    std::u16string_view name;
    std::uint16_t type;
  };
  // The three session lists sit at indices 0 to 2 in this order, with these type words.
  const Row rows[] = {{u"ChangeOnce", 0x24}, {u"ChangeAlways", 0x28}, {u"IgnoreAlways", 0x30}};
  ASSERT_EQ(session_->dictionaryCount, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(std::u16string_view(session_->dictionaries[i]->name), rows[i].name);
    EXPECT_EQ(session_->dictionaries[i]->typeWord, rows[i].type);
    EXPECT_EQ(session_->dictionaries[i]->entryCount, 1u);  // the header line
  }
  EXPECT_EQ(session_->live, 1u);
  EXPECT_EQ(session_->logUnknownWords, 0);
  EXPECT_EQ(session_->unknownWordsPath[0], 0);
  // A new session logs nothing, has no log path, and has every spelling variant off.
  EXPECT_EQ(session_->variantUppercaseV | session_->variantAccentedVowels | session_->variantTiciVariation, 0);
  std::uint32_t options = 0;
  EXPECT_EQ(SpellerGetOptions(session_, 0, &options), ErrorNone);
  // The option word of a new session reads 4.
  EXPECT_EQ(options, 4u);
}

TEST(LatinSessionInit, KeepsTheHostsFirstValue) {
  SpellerInitParams params{0x12345678};
  spellsession* session = nullptr;
  ASSERT_EQ(SpellerInit(&session, &params), ErrorNone);
  // The first value of the init parameters is kept in the session as hostParams.
  EXPECT_EQ(session->hostParams, 0x12345678u);
  EXPECT_EQ(SpellerTerminate(session, 0), ErrorNone);
}

// Allocations that fail from a chosen one on; the sanitizer's leak check shows
// that a failed start frees what it made.
struct FailingAllocators {
  // Counts the allocations still allowed. The post-decrement means a value of 2 lets two calls
  // through and fails the third.
  static inline int remaining = 0;
  static spellsession* NewSession() {
    return remaining-- > 0 ? DefaultSessionAllocators().newSession() : nullptr;
  }
  static dictionary* NewSessionList(const SessionListRow& row) {
    return remaining-- > 0 ? DefaultSessionAllocators().newSessionList(row) : nullptr;
  }
  // Hands both failing functions to InitLatinSession in place of the default allocators.
  static constexpr SessionAllocators kAllocators{NewSession, NewSessionList};
};

TEST(LatinSessionInit, RunningOutOfMemoryLeavesNothingBehind) {
  // Letting 0 to 3 allocations through makes the start fail at a different allocation each run.
  for (int succeeding = 0; succeeding <= 3; ++succeeding) {
    FailingAllocators::remaining = succeeding;
    // A sentinel shows that the out pointer is not written when the start fails.
    auto* const sentinel = reinterpret_cast<spellsession*>(0x1234);
    spellsession* session = sentinel;
    EXPECT_EQ(InitLatinSession(&session, 0, FailingAllocators::kAllocators), ErrorNoMemory) << succeeding;
    EXPECT_EQ(session, sentinel) << succeeding;
  }
}

TEST(SpellerSetOptions, NullSessionIsRefused) {
  // A null session gives ErrorNullSession.
  EXPECT_EQ(SpellerSetOptions(nullptr, 1, 7), ErrorNullSession);
}

using LatinOptions = LatinSessionTest;

TEST_F(LatinOptions, StoresTheOptionWordWhateverTheId) {
  UserDataFolder data;
  // Any option id is accepted and kept in optionId, and the option word reads back unchanged.
  EXPECT_EQ(SpellerSetOptions(session_, 0xABCD, 7), ErrorNone);
  std::uint32_t options = 0;
  (void)SpellerGetOptions(session_, 0, &options);
  EXPECT_EQ(options, 7u);
  EXPECT_EQ(session_->optionId, 0xABCDu);
}

TEST_F(LatinOptions, ReadsTheLatinSettingsAtEveryCall) {
  UserDataFolder data;
  // SetOptions reads the [COL] settings on each call. A value such as 255 is kept as written.
  testing_support::WriteBytes(data.File("settings.ini"),
                              Ascii("[COL]\r\nvariant-uppercaseV=1\r\nvariant-accentedVowels=255\r\n"
                                    "variant-ticiVariation=1\r\n"));
  ASSERT_EQ(SpellerSetOptions(session_, 0, 0), ErrorNone);
  EXPECT_EQ(session_->variantUppercaseV, 1);
  EXPECT_EQ(session_->variantAccentedVowels, 255);
  EXPECT_EQ(session_->variantTiciVariation, 1);
  EXPECT_EQ(session_->logUnknownWords, 0);

  std::filesystem::remove(data.File("settings.ini"));
  // Once the settings file is gone, the next call turns every variant back to 0.
  ASSERT_EQ(SpellerSetOptions(session_, 0, 0), ErrorNone);
  EXPECT_EQ(session_->variantUppercaseV | session_->variantAccentedVowels | session_->variantTiciVariation, 0);
}

TEST_F(LatinOptions, LoggingCreatesTheLogOnceAndOnlyWhenOn) {
  UserDataFolder data;
  // With logging off, no log file is made.
  ASSERT_EQ(SpellerSetOptions(session_, 0, 0), ErrorNone);
  EXPECT_FALSE(std::filesystem::exists(data.File("unknown-words.ini")));

  testing_support::WriteBytes(data.File("settings.ini"), Ascii("[COL]\r\nlogUnknownWords=1\r\n"));
  ASSERT_EQ(SpellerSetOptions(session_, 0, 0), ErrorNone);
  ASSERT_TRUE(std::filesystem::exists(data.File("unknown-words.ini")));
  // The session keeps the log's full path in engine form.
  EXPECT_EQ(std::u16string_view(session_->unknownWordsPath), data.EnginePath(u"unknown-words.ini"));

  ASSERT_EQ(Verify(u"foo").result.status, StatusUnknownWord);
  const auto logged = testing_support::ReadBytes(data.File("unknown-words.ini"));
  // Another call with logging still on leaves the log's bytes as they were after "foo" was logged,
  // so the file is not made again.
  ASSERT_EQ(SpellerSetOptions(session_, 0, 0), ErrorNone);
  EXPECT_EQ(testing_support::ReadBytes(data.File("unknown-words.ini")), logged);
}

}  // namespace
