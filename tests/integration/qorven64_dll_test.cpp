// QORVEN64.dll as the host sees it: loaded by path under wine64, every entry
// point found by ordinal, and each record a byte buffer read and written at
// the host's 64-bit offsets, pre-filled with a pattern.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "../common/user_data_folder.h"
#include "host_record.h"

// The offsets in host_layout put 4-byte fields directly after 8-byte pointers, such as the version
// text pointer at 0x00 and its number at 0x08, so they only fit a build where Put of a pointer
// writes exactly 8 bytes.
static_assert(sizeof(void*) == 8, "the host's 64-bit layout");
// Text held in std::u16string is handed to entry points whose paths and words are WCHAR, which
// only works while both units are 2 bytes.
static_assert(sizeof(WCHAR) == sizeof(char16_t));

namespace {

using host_layout::HostRecord;
namespace cr = host_layout::check_result;
namespace ci = host_layout::check_input;
namespace lo = host_layout::lex_output;
namespace li = host_layout::lex_input;

using VersionFn = std::uint32_t(void*);
using InitFn = std::uint32_t(void**, void*);
using TerminateFn = std::uint32_t(void*, std::uint32_t);
using OpenLexFn = std::uint32_t(void*, void*, void*);
using SetOptionsFn = std::uint32_t(void*, std::uint32_t, std::uint32_t);
using CheckFn = std::uint32_t(void*, std::uint32_t, void*, void*);
using WordUdrFn = std::uint32_t(void*, std::uintptr_t, const wchar_t*);
using GetSizeUdrFn = std::uint32_t(void*, std::uintptr_t, std::uint32_t*);

// The names are in ordinal order, so index i is ordinal kFirstOrdinal + i and the 15 names cover
// 20 to 34: SpellerCheck at index 7 is the 27 the fixture calls, and 28 and 30 are SpellerAddUdr
// and SpellerDelUdr.
constexpr const char* kExportNames[] = {
    "SpellerVersion",  "SpellerInit",       "SpellerTerminate",    "SpellerOpenLex", "SpellerCloseLex",
    "SpellerSetOptions", "SpellerGetOptions", "SpellerCheck",      "SpellerAddUdr",  "SpellerAddChangeUdr",
    "SpellerDelUdr",   "SpellerClearUdr",   "SpellerGetSizeUdr",   "SpellerGetListUdr", "SpellerBuiltinUdr",
};
constexpr WORD kFirstOrdinal = 20;

// Wine maps the Unix root to drive Z:.
std::wstring WindowsPathOf(std::string_view unixPath) {
  std::wstring path = L"Z:";
  // Each byte is widened on its own and each slash becomes a backslash, so /tmp/a.LEX becomes
  // Z:\tmp\a.LEX.
  for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return path;
}

// The library is loaded once for the whole suite, while SetUp gives each test a session of its
// own. TearDown ends that session unless the test already ended it and cleared session_.
class Qorven64 : public ::testing::Test {
 protected:
  // A failed load leaves module_ null, and SetUp then fails each test with the path instead of
  // calling into a module that is not there.
  static void SetUpTestSuite() { module_ = LoadLibraryW(WindowsPathOf(QORVEN64_PATH).c_str()); }
  static void TearDownTestSuite() {
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
  }

  // Ordinal lookup passes the number in place of a name through MAKEINTRESOURCEA. The FARPROC goes
  // through void (*)() before the final cast, the usual way to reach another function type without
  // a cast-function-type warning.
  template <typename Function>
  static Function* Entry(WORD ordinal) {
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(module_, MAKEINTRESOURCEA(ordinal))));
  }

  // Init writes the session handle into session_ and gets an 8-byte parameter record left wholly
  // at the pattern; SetOptions is then called with 0 and 4. A failing ASSERT here ends SetUp, so
  // the test body does not run.
  void SetUp() override {
    ASSERT_NE(module_, nullptr) << "cannot load " << QORVEN64_PATH;
    HostRecord<8> params;
    ASSERT_EQ(Entry<InitFn>(21)(&session_, params.data()), 0u);
    ASSERT_EQ(Entry<SetOptionsFn>(25)(session_, 0, 4), 0u);
  }
  // The null check skips Terminate when no session was set, or when a test ended the session
  // itself and cleared session_, as ListEditsReachTheUserLexiconAndItsFile does.
  void TearDown() override {
    if (session_ != nullptr) {
      EXPECT_EQ(Entry<TerminateFn>(22)(session_, 0), 0u);
    }
  }

  // An open through a LexOutput record; returns the call's result.
  std::uint32_t Open(const std::wstring& path, std::uint32_t lexType, std::uint16_t language,
                     HostRecord<64>& output) {
    // The 4 bytes at li::kNotRead (0x08 to 0x0C) keep the pattern, so the open must not depend on
    // them. The record stores only a pointer to path's characters, which the caller's string keeps
    // alive through the call.
    HostRecord<32> input;
    input.Put(li::kPath, path.c_str());
    input.Put(li::kLexType, lexType);
    input.Put(li::kLanguage, language);
    return Entry<OpenLexFn>(23)(session_, input.data(), output.data());
  }

  void OpenMainLexicon() {
    HostRecord<64> output;
    ASSERT_EQ(Open(WindowsPathOf(LATIN_LEX_DIR "/plain.LEX"), 4, 1142, output), 0u);
  }

  // A CheckInput over `text`, with garbage in the fields that are not read.
  static HostRecord<48> Input(const std::u16string& text, std::uint64_t length, std::uint32_t start) {
    HostRecord<48> input;
    input.Put(ci::kText, text.c_str());
    input.Put(ci::kLength, length);
    input.Put(ci::kStartIndex, start);
    return input;
  }

  // Being inline static, the handle is defined in the class and shared by every test of the suite.
  static inline HMODULE module_ = nullptr;
  testing_support::UserDataFolder userData_;  // settings.ini absent for the whole test
  void* session_ = nullptr;
};

// This test uses no fixture: the module is loaded again on its own, so the check needs no session.
TEST(Qorven64Exports, EveryOrdinalIsTheExportOfItsName) {
  const std::wstring path = WindowsPathOf(QORVEN64_PATH);
  HMODULE module = LoadLibraryW(path.c_str());
  ASSERT_NE(module, nullptr);
  for (WORD i = 0; i < std::size(kExportNames); ++i) {
    const FARPROC byOrdinal = GetProcAddress(module, MAKEINTRESOURCEA(kFirstOrdinal + i));
    EXPECT_NE(byOrdinal, nullptr) << kExportNames[i];
    EXPECT_EQ(byOrdinal, GetProcAddress(module, kExportNames[i])) << kExportNames[i];
  }
  // 35 is kFirstOrdinal plus the 15 names, the first ordinal past the table, so no export may sit
  // there.
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(35)), nullptr);
  FreeLibrary(module);
}

TEST_F(Qorven64, VersionRecordAtTheHostsOffsets) {
  // The version fields end at version::kEnd, 0x1C: a pointer at 0x00, then 4-byte numbers at 0x08
  // through 0x18. Everything from 0x1C to 64 must still hold the pattern.
  HostRecord<64> info;
  ASSERT_EQ(Entry<VersionFn>(20)(info.data()), 0u);
  EXPECT_EQ(std::u16string_view(info.Get<const char16_t*>(0x00)), u"Tesquinorel quenvarlisk");
  EXPECT_EQ(info.Get<std::uint32_t>(0x08), 0x03000000u);
  EXPECT_EQ(info.Get<std::uint32_t>(0x0C), 0u);
  EXPECT_EQ(info.Get<std::uint32_t>(0x10), 2u);
  EXPECT_EQ(info.Get<std::uint32_t>(0x14), 8u);
  EXPECT_EQ(info.Get<std::uint32_t>(0x18), 10u);
  EXPECT_TRUE(info.Untouched(host_layout::version::kEnd, 64));
}

TEST_F(Qorven64, OpenLexWritesTheHostsOutputRecord) {
  HostRecord<64> main;
  ASSERT_EQ(Open(WindowsPathOf(LATIN_LEX_DIR "/plain.LEX"), 4, 1076, main), 0u);
  EXPECT_EQ(std::u16string_view(main.Get<const char16_t*>(lo::kVendorText)), u"Tesquinorel Quenvarlisk");
  EXPECT_EQ(main.Get<std::uint64_t>(lo::kLexId), 3u);
  // 48 bytes is the 23-character vendor text plus its terminator, 24 units of 2 bytes each.
  EXPECT_EQ(main.Get<std::uint32_t>(lo::kVendorTextBytes), 48u);
  EXPECT_EQ(main.Get<std::uint32_t>(lo::kInfoValue), 0x00010000u);
  EXPECT_EQ(main.Get<std::uint32_t>(lo::kReadOnly), 1u);
  EXPECT_EQ(main.Get<std::uint16_t>(lo::kLanguage), 1076u);
  // The 2-byte language at 0x1C is the last field, so lo::kEnd is 0x1E, and the bytes from there
  // to 64 must be untouched.
  EXPECT_TRUE(main.Untouched(lo::kEnd, 64));

  // A kind that opens nothing reports an id naming no list, all 8 bytes of it.
  HostRecord<64> other;
  ASSERT_EQ(Open(L"C:\\nowhere.lex", 3, 1142, other), 0u);
  EXPECT_EQ(other.Get<std::uint64_t>(lo::kLexId), 0xFFFFu);
  // Type 3 on a path that does not exist still returns 0, and it reports kReadOnly as 0 where the
  // main lexicon reported 1.
  EXPECT_EQ(other.Get<std::uint32_t>(lo::kReadOnly), 0u);
  EXPECT_TRUE(other.Untouched(lo::kEnd, 64));

  HostRecord<64> refused;
  // Result 4 leaves the output entirely at the pattern: a refused open writes no field, not even
  // the id.
  EXPECT_EQ(Open(WindowsPathOf(LATIN_LEX_DIR "/QORVENS2.LEX"), 4, 0, refused), 4u);
  EXPECT_TRUE(refused.Untouched(0, 64));
}

TEST_F(Qorven64, VerificationReadsAndWritesTheHostsOffsets) {
  OpenMainLexicon();
  const std::u16string text = u"foo amicus amicos uia";
  // From index 4; only the low 32 bits of the 8-byte length count, so the
  // range ends inside "amicos".
  HostRecord<48> input = Input(text, 0xABCD'0000'0000'000Full, 4);
  // The suggestion buffer holds 8 units of 0xEEEE to match kBufferCapacity 8, and the item array
  // is a pattern record of its own, so any write to either shows.
  std::vector<char16_t> buffer(8, 0xEEEE);
  HostRecord<64> items;
  HostRecord<64> result;
  result.Put(cr::kSuggestions, buffer.data());
  result.Put(cr::kItems, items.data());
  result.Put(cr::kItemCapacity, 2u);
  result.Put(cr::kBufferCapacity, 8u);

  ASSERT_EQ(Entry<CheckFn>(27)(session_, 2, input.data(), result.data()), 0u);
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kStatus), 1u);
  // Offset 11 with length 4 is text[11..15), "amic", the part of "amicos" before unit 15, which is
  // the low 32 bits of the length.
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kErrorOffset), 11u);
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kErrorLength), 4u);
  // Expected 18, written as the text's 21 units minus the start 4, plus 1.
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kProcessedLength), 21u - 4u + 1u);
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kCharsUsed), 1u);
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kItemCount), 0u);
  // The 4 bytes at kNotTouched, between kErrorLength and kProcessedLength, must keep the pattern.
  EXPECT_TRUE(result.Untouched(cr::kNotTouched, cr::kNotTouched + 4));
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kItemCapacity), 2u);
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kBufferCapacity), 8u);
  EXPECT_TRUE(result.Untouched(cr::kEnd, 64));
  EXPECT_TRUE(items.Untouched(0, 64));
  // With no suggestions the call writes no item and puts two zero units at the start of the
  // buffer; unit 2 onward keeps 0xEEEE.
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0);
  EXPECT_EQ(buffer[2], 0xEEEE);
}

TEST_F(Qorven64, VerificationWritesTheEmptyListWithinTheBuffer) {
  const std::u16string text = u"foo";
  // No lexicon is opened here and kItems keeps its pattern bytes. For capacity c, exactly the
  // first c of the 4 units must become zero: capacity 1 zeroes unit 0 and leaves units 1 to 3 at
  // 0xEEEE, and capacity 0 writes none.
  for (std::uint32_t capacity : {0u, 1u, 2u}) {
    HostRecord<48> input = Input(text, text.size(), 0);
    std::vector<char16_t> buffer(4, 0xEEEE);
    HostRecord<64> result;
    result.Put(cr::kSuggestions, buffer.data());
    result.Put(cr::kBufferCapacity, capacity);
    ASSERT_EQ(Entry<CheckFn>(27)(session_, 2, input.data(), result.data()), 0u);
    for (std::uint32_t i = 0; i < buffer.size(); ++i) {
      EXPECT_EQ(buffer[i], i < capacity ? 0 : 0xEEEE) << "capacity " << capacity << ", unit " << i;
    }
  }
}

// Commands 3 and 4 through every small capacity: nothing written past the
// buffer or the item array, and of each item only its text pointer.
TEST_F(Qorven64, SuggestionCallsStayWithinTheHostsCapacities) {
  OpenMainLexicon();
  const std::u16string word = u"amicux";
  // kGuard extra units and items past each capacity must keep their pattern, so any write past the
  // end the host gave shows up.
  constexpr std::uint32_t kGuard = 8;
  std::uint32_t suggestionsSeen = 0;
  for (std::uint32_t bufferCapacity : {0u, 1u, 2u, 8u, 64u}) {
    for (std::uint32_t itemCapacity : {0u, 1u, 2u}) {
      SCOPED_TRACE("buffer " + std::to_string(bufferCapacity) + ", items " + std::to_string(itemCapacity));
      std::uint32_t command = 3;
      // The comma expression makes the first call of each capacity pair command 3 and every later
      // one command 4, with at most 500 calls per pair.
      for (int call = 0; call < 500; ++call, command = 4) {
        HostRecord<48> input = Input(word, word.size(), 0);
        std::vector<char16_t> buffer(bufferCapacity + kGuard, 0xEEEE);
        // Each item is 24 bytes, so itemCapacity 2 gives (2 + 8) × 24 = 240 bytes.
        std::vector<unsigned char> items((itemCapacity + kGuard) * host_layout::suggestion_item::kSize, 0xEE);
        HostRecord<64> result;
        result.Put(cr::kSuggestions, buffer.data());
        result.Put(cr::kItems, items.data());
        result.Put(cr::kBufferCapacity, bufferCapacity);
        result.Put(cr::kItemCapacity, itemCapacity);
        ASSERT_EQ(Entry<CheckFn>(27)(session_, command, input.data(), result.data()), 0u);

        for (std::size_t i = bufferCapacity; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xEEEE) << "unit " << i;
        const std::uint32_t itemCount = result.Get<std::uint32_t>(cr::kItemCount);
        ASSERT_LE(itemCount, itemCapacity);
        suggestionsSeen += itemCount;
        ASSERT_LE(result.Get<std::uint32_t>(cr::kCharsUsed), bufferCapacity);
        for (std::size_t i = 0; i < itemCapacity + kGuard; ++i) {
          const std::size_t at = i * host_layout::suggestion_item::kSize;
          // Below itemCount only an item's first 8 bytes, its text pointer, may change. With
          // itemCount 1, item 0 must keep bytes 8 to 23 and item 1 all of bytes 24 to 47.
          const std::size_t firstUntouched = i < itemCount ? at + 8 : at;
          for (std::size_t b = firstUntouched; b < at + host_layout::suggestion_item::kSize; ++b) {
            ASSERT_EQ(items[b], 0xEE) << "item " << i << ", byte " << b - at;
          }
          if (i < itemCount) {
            const char16_t* text;
            std::memcpy(&text, items.data() + at, sizeof text);
            // The pointer must land in the part of the buffer the host declared, not in the guard
            // units.
            ASSERT_TRUE(text >= buffer.data() && text < buffer.data() + bufferCapacity) << "item " << i;
          }
        }
        // Status 8 ends the series for this pair before the 500-call limit.
        if (result.Get<std::uint32_t>(cr::kStatus) == 8) break;
      }
    }
  }
  // Without this check, capacities that allow no suggestion would pass every check above without
  // testing a single item write.
  EXPECT_GT(suggestionsSeen, 0u);  // the calls did hand out suggestions
}

TEST_F(Qorven64, RefusedCommandLeavesTheRecord) {
  const std::u16string text = u"foo";
  HostRecord<48> input = Input(text, text.size(), 0);
  HostRecord<64> result;
  // Commands 6, 7 and 10 are refused with 5 and command 9 returns 0. The record, pointers
  // included, must stay all pattern through all four calls, so none of them may write a field.
  for (std::uint32_t command : {6u, 7u, 10u}) {
    EXPECT_EQ(Entry<CheckFn>(27)(session_, command, input.data(), result.data()), 5u);
  }
  EXPECT_EQ(Entry<CheckFn>(27)(session_, 9, input.data(), result.data()), 0u);
  EXPECT_TRUE(result.Untouched(0, 64));
}

TEST_F(Qorven64, ListEditsReachTheUserLexiconAndItsFile) {
  testing_support::TempFolder folder;
  // The user file starts as just the two bytes FF FE. It is opened with type 2, and the list gets
  // id 3.
  testing_support::WriteBytes(folder.File("mine.dic"), {0xFF, 0xFE});
  const std::wstring path = folder.File("mine.dic").wstring();
  HostRecord<64> output;
  ASSERT_EQ(Open(path, 2, 1142, output), 0u);
  const std::uint64_t lexId = output.Get<std::uint64_t>(lo::kLexId);
  ASSERT_EQ(lexId, 3u);

  // Ordinal 28 adds a word and 30 removes one, so after these three calls only nouus remains
  // added.
  EXPECT_EQ(Entry<WordUdrFn>(28)(session_, lexId, L"nouus"), 0u);
  EXPECT_EQ(Entry<WordUdrFn>(28)(session_, lexId, L"uetus"), 0u);
  EXPECT_EQ(Entry<WordUdrFn>(30)(session_, lexId, L"uetus"), 0u);
  const std::u16string text = u"nouus uetus";
  HostRecord<48> input = Input(text, text.size(), 0);
  char16_t buffer[2];
  HostRecord<64> result;
  result.Put(cr::kSuggestions, buffer);
  result.Put(cr::kBufferCapacity, 2u);
  ASSERT_EQ(Entry<CheckFn>(27)(session_, 2, input.data(), result.data()), 0u);
  // Offset 6 is where uetus starts: the removed word is flagged, while nouus at 0 passes.
  EXPECT_EQ(result.Get<std::uint32_t>(cr::kErrorOffset), 6u);

  // Ending the session here writes the list back before the file is read, and clearing session_
  // keeps TearDown from terminating it again.
  ASSERT_EQ(Entry<TerminateFn>(22)(session_, 0), 0u);
  session_ = nullptr;
  // The mark FF FE, then nouus as UTF-16LE units and a CR LF, with no trace of uetus.
  const std::vector<unsigned char> expected = {0xFF, 0xFE, 'n', 0, 'o', 0, 'u', 0, 'u', 0, 's', 0, '\r', 0, '\n', 0};
  EXPECT_EQ(testing_support::ReadBytes(folder.File("mine.dic")), expected);
}

}  // namespace
