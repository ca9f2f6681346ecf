// BRUSKA64.dll as the host sees it: loaded by path, every entry point found by
// ordinal, the host's records pre-filled with a pattern.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "break_cases.h"
#include "host_marks.h"
#include "host_version_record.h"
#include "hyphenator/hyphenator_exports.h"

// Words are handed to the DLL as char16_t buffers where its exports take WCHAR, which works only
// while both units have the same size.
static_assert(sizeof(WCHAR) == sizeof(char16_t));

namespace {

using hyphenation_cases::BreakCases;
using hyphenation_cases::ExpectVersionWritten;
using hyphenation_cases::HostMarks;
using hyphenation_cases::kUntouchedByte;
using hyphenation_cases::LongLambdaWord;
using hyphenation_cases::MarksWithin;
using hyphenation_cases::PatternVersionInfo;
using hyphenation_cases::Range;

struct Export {
  WORD ordinal;
  const char* name;
};
// Ordinals 20 to 27 map one-to-one onto these names; the first test also checks that 19 and 28
// stay unassigned.
constexpr Export kExports[] = {
    {20, "HyphenatorVersion"},    {21, "HyphenatorInit"},      {22, "HyphenatorTerminate"},
    {23, "HyphenatorOpenLex"},    {24, "HyphenatorCloseLex"},  {25, "HyphenatorSetOptions"},
    {26, "HyphenatorGetOptions"}, {27, "HyphenatorCheck"},
};
// Ordinals 22 through 26 are the five names expected to share one function that does nothing.
constexpr WORD kFirstNoOp = 22;
constexpr WORD kLastNoOp = 26;

// Wine maps the Unix root to drive Z:.
std::wstring WindowsPathOf(const char* unixPath) {
  std::wstring path = L"Z:";
  // Each byte is widened as is, so the mapping holds only for ASCII paths. For example, /tmp/b.dll
  // becomes Z:\tmp\b.dll.
  for (const char* c = unixPath; *c != '\0'; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

class Bruska64 : public ::testing::Test {
 protected:
  // The DLL is loaded once for the whole suite. A failed load leaves module_ null, and SetUp turns
  // that into a failure of every test rather than a crash.
  static void SetUpTestSuite() { module_ = LoadLibraryW(WindowsPathOf(BRUSKA64_PATH).c_str()); }
  static void TearDownTestSuite() {
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot load " << BRUSKA64_PATH; }

  // MAKEINTRESOURCEA puts the ordinal in the low word of the name pointer, which GetProcAddress
  // takes as a lookup by ordinal; an unassigned ordinal gives null.
  static FARPROC ByOrdinal(WORD ordinal) { return GetProcAddress(module_, MAKEINTRESOURCEA(ordinal)); }

  template <typename Function>
  static Function* Entry(WORD ordinal) {
    // Through the generic function pointer type, as GetProcAddress's callers do.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(ByOrdinal(ordinal)));
  }

  static std::uint32_t Check(const std::u16string& word, HostMarks& host) {
    const HyphenatorCheckInput input{word.c_str()};
    // Ordinal 27 is the check entry. kHyphenatorId is passed, although CheckIgnoresTheIdItIsGiven
    // shows that the value has no effect.
    return Entry<decltype(HyphenatorCheck)>(27)(kHyphenatorId, &input, host.result());
  }

  static HMODULE module_;
};
HMODULE Bruska64::module_ = nullptr;

TEST_F(Bruska64, ResolvesEachOrdinalToTheExportOfTheSameName) {
  for (const Export& e : kExports) {
    const FARPROC byOrdinal = ByOrdinal(e.ordinal);
    EXPECT_NE(byOrdinal, nullptr) << e.ordinal;
    EXPECT_EQ(byOrdinal, GetProcAddress(module_, e.name)) << e.name;
  }
  EXPECT_EQ(ByOrdinal(19), nullptr);
  EXPECT_EQ(ByOrdinal(28), nullptr);
}

TEST_F(Bruska64, ServesTheFiveIdleNamesWithOneFunction) {
  for (WORD ordinal = kFirstNoOp; ordinal <= kLastNoOp; ++ordinal) {
    EXPECT_EQ(ByOrdinal(ordinal), ByOrdinal(kFirstNoOp)) << ordinal;
  }
  // Version, init and check must each resolve to something other than the shared idle function.
  for (const WORD working : {20, 21, 27}) EXPECT_NE(ByOrdinal(working), ByOrdinal(kFirstNoOp)) << working;
}

TEST_F(Bruska64, IdleNamesReturnZeroAndLeaveEveryArgumentAlone) {
  using AnyArguments = std::uint32_t(void*, std::uintptr_t, void*, void*);
  for (WORD ordinal = kFirstNoOp; ordinal <= kLastNoOp; ++ordinal) {
    unsigned char first[64];
    unsigned char second[64];
    unsigned char third[64];
    for (unsigned char* buffer : {first, second, third}) std::memset(buffer, kUntouchedByte, 64);
    EXPECT_EQ(Entry<AnyArguments>(ordinal)(first, 1, second, third), 0u) << ordinal;
    for (unsigned char* buffer : {first, second, third}) {
      for (int i = 0; i < 64; ++i) ASSERT_EQ(buffer[i], kUntouchedByte) << ordinal;
    }
  }
}

TEST_F(Bruska64, VersionWritesItsFieldsAndLeavesOffset24OnAsItWas) {
  HyphenatorVersionInfo info = PatternVersionInfo();
  ASSERT_EQ(Entry<decltype(HyphenatorVersion)>(20)(&info), 0u);
  ExpectVersionWritten(info);
}

TEST_F(Bruska64, InitHandsTheHostTheConstantId16) {
  // Pre-filled with a pattern, so the test sees that the call really stores 16.
  HyphenatorId id = 0xA5A5A5A5A5A5A5A5u;
  ASSERT_EQ(Entry<decltype(HyphenatorInit)>(21)(&id), 0u);
  EXPECT_EQ(id, 16u);
}

TEST_F(Bruska64, CheckClearsBothArraysAndMarksTheBreaks) {
  for (const auto& c : BreakCases()) {
    // Four bytes per unit give every unit of the word one 32-bit mark element.
    HostMarks host(static_cast<std::uint32_t>(c.word.size() * 4));
    EXPECT_EQ(Check(c.word, host), 0u) << c.why;
    EXPECT_EQ(host.BreakBytes(), host.Expected(c.breaks)) << c.why;
    EXPECT_EQ(host.SecondBytes(), host.Expected({})) << c.why;
  }
}

TEST_F(Bruska64, CheckWritesNothingPastTheCapacityTheHostStates) {
  const std::u16string word = LongLambdaWord(600);
  // A break at i needs (i+1)*4 bytes. With 0 or 3 bytes no element fits; with 6 bytes only element
  // 0 fits, and it never carries a break; 40 bytes keep breaks 1..9; 2030 bytes drop break 507,
  // which needs 2032; 2400 bytes keep all of 1..507.
  for (const std::uint32_t marksBytes : {0u, 3u, 6u, 40u, 2030u, 2400u}) {
    HostMarks host(marksBytes);
    EXPECT_EQ(Check(word, host), 0u) << marksBytes;
    EXPECT_EQ(host.BreakBytes(), host.Expected(MarksWithin(Range(1, 507), marksBytes))) << marksBytes;
    EXPECT_EQ(host.SecondBytes(), host.Expected({})) << marksBytes;
  }
}

TEST_F(Bruska64, CheckIgnoresTheIdItIsGiven) {
  // 0, the id that init hands out, and all ones must each give the same single break at 1.
  for (const HyphenatorId id : {HyphenatorId{0}, HyphenatorId{16}, ~HyphenatorId{0}}) {
    HostMarks host(7 * 4);
    const HyphenatorCheckInput input{u"ἀλλήλων"};
    EXPECT_EQ(Entry<decltype(HyphenatorCheck)>(27)(id, &input, host.result()), 0u);
    EXPECT_EQ(host.BreakBytes(), host.Expected({1})) << id;
  }
}

}  // namespace
