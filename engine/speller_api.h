#pragma once
// The host's speller interface: the records it exchanges with both spell
// checkers, laid out exactly as the host expects in the 64-bit and the 32-bit
// build, and the codes of the interface.
#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define SPELLER_CALL __stdcall
#else
#define SPELLER_CALL
#endif

constexpr bool kBuild64 = sizeof(void*) == 8;

// ---- Records ---------------------------------------------------------------

struct SpellerVersionInfo {
  const char16_t* vendorText;
  std::uint32_t apiVersion;
  std::uint32_t vendorNumbers[4];
};

// The host's init record; the libraries keep only its first value or address.
struct SpellerInitParams {
  std::uint32_t firstValue;
};

struct LexInput {
  const char16_t* path;
  std::uint32_t notRead;
  std::uint32_t lexType;
  std::uint16_t language;
};

struct LexOutput {
  const char16_t* vendorText;
  std::uintptr_t lexId;
  std::uint32_t vendorTextBytes;
  std::uint32_t infoValue;
  std::uint32_t readOnly;
  std::uint16_t language;
};

struct CheckInput {
  const char16_t* text;
  std::uintptr_t notRead1;
  std::uintptr_t length;
  std::uintptr_t notRead2;
  std::uint32_t notRead3;
  std::uint32_t startIndex;
};

struct SuggestionItem {
  char16_t* text;
  unsigned char hostData[kBuild64 ? 16 : 12];  // the host's; never touched
};

struct CheckResult {
  char16_t* suggestions;
  SuggestionItem* items;
  std::uint32_t errorOffset;
  std::uint32_t errorLength;
  std::uint32_t notTouched;
  std::uint32_t processedLength;
  std::uint32_t status;
  std::uint32_t itemCount;
  std::uint32_t itemCapacity;
  std::uint32_t charsUsed;
  std::uint32_t bufferCapacity;
};

// The hyphenator's version record shares this layout.
using HyphenatorVersionInfo = SpellerVersionInfo;

// ---- Layouts, checked for the build being compiled -------------------------

constexpr std::size_t Pick(std::size_t offset64, std::size_t offset32) { return kBuild64 ? offset64 : offset32; }

static_assert(offsetof(SpellerVersionInfo, vendorText) == 0x00);
static_assert(offsetof(SpellerVersionInfo, apiVersion) == Pick(0x08, 0x04));
static_assert(offsetof(SpellerVersionInfo, vendorNumbers) == Pick(0x0C, 0x08));
static_assert(sizeof(SpellerVersionInfo) == Pick(0x20, 0x18));

static_assert(offsetof(LexInput, path) == 0x00);
static_assert(offsetof(LexInput, lexType) == Pick(0x0C, 0x08));
static_assert(offsetof(LexInput, language) == Pick(0x10, 0x0C));

static_assert(offsetof(LexOutput, vendorText) == 0x00);
static_assert(offsetof(LexOutput, lexId) == Pick(0x08, 0x04));
static_assert(sizeof(LexOutput::lexId) == sizeof(void*));
static_assert(offsetof(LexOutput, vendorTextBytes) == Pick(0x10, 0x08));
static_assert(offsetof(LexOutput, infoValue) == Pick(0x14, 0x0C));
static_assert(offsetof(LexOutput, readOnly) == Pick(0x18, 0x10));
static_assert(offsetof(LexOutput, language) == Pick(0x1C, 0x14));

static_assert(offsetof(CheckInput, text) == 0x00);
static_assert(offsetof(CheckInput, length) == Pick(0x10, 0x08));
static_assert(sizeof(CheckInput::length) == sizeof(void*));
static_assert(offsetof(CheckInput, startIndex) == Pick(0x24, 0x14));

static_assert(offsetof(CheckResult, suggestions) == 0x00);
static_assert(offsetof(CheckResult, items) == Pick(0x08, 0x04));
static_assert(offsetof(CheckResult, errorOffset) == Pick(0x10, 0x08));
static_assert(offsetof(CheckResult, errorLength) == Pick(0x14, 0x0C));
static_assert(offsetof(CheckResult, notTouched) == Pick(0x18, 0x10));
static_assert(offsetof(CheckResult, processedLength) == Pick(0x1C, 0x14));
static_assert(offsetof(CheckResult, status) == Pick(0x20, 0x18));
static_assert(offsetof(CheckResult, itemCount) == Pick(0x24, 0x1C));
static_assert(offsetof(CheckResult, itemCapacity) == Pick(0x28, 0x20));
static_assert(offsetof(CheckResult, charsUsed) == Pick(0x2C, 0x24));
static_assert(offsetof(CheckResult, bufferCapacity) == Pick(0x30, 0x28));

static_assert(offsetof(SuggestionItem, text) == 0x00);
static_assert(sizeof(SuggestionItem) == Pick(24, 16));

// ---- Codes -------------------------------------------------------------------

enum DictionaryType : std::uint16_t {
  TypeClosed = 0x00,
  TypeMainLexicon = 0x01,
  TypeSecondaryLexicon = 0x02,
  TypeChangeOnce = 0x24,
  TypeChangeAlways = 0x28,
  TypeIgnoreAlways = 0x30,
  TypeUserLexicon = 0x42,
};

// Bits tested inside a list's type word.
enum DictionaryTypeBit : std::uint16_t {
  TypeReadOnly = 0x01,
  TypeSessionOnly = 0x20,
  TypeCapitalPassOnly = 0x80,
};

enum LexType : std::uint32_t {
  LexTypeUser = 2,
  LexTypeMain = 4,
};

enum SpellerOption : std::uint32_t {
  OptionSecondaryLexicons = 0x1,
  OptionIgnoreAllCaps = 0x2,
  OptionIgnoreDigits = 0x4,
};

enum SpellerCommand : std::uint32_t {
  CommandVerify = 2,
  CommandSuggest = 3,
  CommandSuggestMore = 4,
};

enum CheckStatus : std::uint32_t {
  StatusOk = 0,
  StatusUnknownWord = 1,
  StatusSuggestionsDone = 8,
  StatusSuggestionsFull = 9,
};

enum SpellerError : std::uint32_t {
  ErrorNone = 0,
  ErrorNoMemory = 1,
  ErrorMainLexicon = 3,
  ErrorUserLexicon = 4,
  ErrorUnsupportedCommand = 5,
  ErrorNullSession = 0x83,
  ErrorFileOpen = 0x88,
  ErrorFileSave = 0x8D,
};

enum LanguageId : std::uint16_t {
  AnyLanguageId = 0,
  LatinAltLanguageId = 1076,
  GreekLanguageId = 1077,
  LatinLanguageId = 1142,
  AnyLanguageIdAlt = 0xFFFF,
};

constexpr std::uint32_t kApiVersion = 0x03000000;
constexpr std::uint32_t kLexInfoValue = 0x00010000;
// The lexicon id reported when an open names no list: edits through it do nothing.
constexpr std::uintptr_t kNoLexiconId = 0xFFFF;

// Words, list names, lexicon paths and the text of one check call: 511 units
// and a terminating zero.
constexpr std::size_t kWordCapacity = 512;
