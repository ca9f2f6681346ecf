#pragma once
// What the Latin and the Greek SpellerCheck fuzz targets share: a private
// UserDataFolder with settings.ini, the request read from the input's first
// bytes, the text built from the rest, the host's buffers allocated at exactly
// their capacities (so that ASan reports any unit read or written beyond
// them), and the checks of the record after each call: what the command
// promises, and nothing changed that it does not own.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/speller_exports.h"
#include "engine/suggest_enumeration.h"

namespace speller_fuzz {

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "SpellerCheck fuzz target: %s\n", what);
  std::abort();
}

// ---- The session's files -----------------------------------------------------

inline std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

inline std::filesystem::path DataFile(const char* name) { return Folder() / "Quenvarlisk" / name; }

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "cannot write a file of the session");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

inline void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

// The process's own local application-data folder, removed at exit.
inline void MakeUserDataFolder(const char* name) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  Folder() = std::filesystem::path(base) / (std::string(name) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(Folder() / "Quenvarlisk");
  setenv("TAVELQUIN_LOCALAPPDATA", Folder().c_str(), 1);
  std::atexit(RemoveFolder);
}

// A user dictionary file in the folder: the mark, then the UTF-16 lines.
inline std::string WriteUserDictionary(std::u16string_view lines) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : lines) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  const std::filesystem::path path = Folder() / "user.dic";
  WriteBytes(path, bytes);
  return path.string();
}

inline void OpenLexicon(spellsession* session, const std::string& path, std::uint32_t lexType,
                        std::uint16_t language) {
  const std::u16string wide(path.begin(), path.end());
  LexInput input{};
  input.path = wide.c_str();
  input.lexType = lexType;
  input.language = language;
  LexOutput output{};
  Require(SpellerOpenLex(session, &input, &output) == ErrorNone, "a lexicon of the session does not open");
}

// ---- One request -------------------------------------------------------------

// The first kRequestBytes bytes of an input:
//   0 command, 1 option bits, 2 settings, 3 text mode, 4-5 length,
//   6-7 startIndex, 8-9 bufferCapacity, 10 itemCapacity,
//   11-14 the suggestion state (operation, position, letter),
//   15 ranges: bit 0 sets length's bits 16-31, bit 1 its bit 32, bit 2
//      startIndex's bits 16-31, bit 3 picks a capacity near 65535; bits 4-7
//      all set allow a suggestion call the large work budget.
struct Request {
  std::uint32_t command;
  std::uint32_t optionBits;
  std::uint8_t settings;
  std::uint8_t textMode;
  std::uintptr_t length;
  std::uint32_t startIndex;
  std::uint32_t bufferCapacity;
  std::uint32_t itemCapacity;
  SuggestState state;
  bool largeBudget;
};
inline constexpr std::size_t kRequestBytes = 16;

inline constexpr char16_t kFill = 0xBEBE;  // what the host's buffer held before the call
inline constexpr unsigned char kItemFill = 0xA5;
inline constexpr std::uint32_t kRecordFill = 0x5A5A5A5A;
inline constexpr std::uint32_t kMaxUsedUnits = 0xFFFF;
inline constexpr std::size_t kMaxCheckedUnits = kWordCapacity - 1;

inline bool operator==(const SuggestState& a, const SuggestState& b) {
  return a.SuggestOperation == b.SuggestOperation && a.SuggestPosition == b.SuggestPosition &&
         a.SuggestLetter == b.SuggestLetter;
}

inline std::uint16_t Word16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Verification and the two suggestion commands mostly, now and then another.
inline std::uint32_t Command(std::uint8_t value) {
  if (value < 80) return CommandVerify;
  if (value < 160) return CommandSuggest;
  if (value < 224) return CommandSuggestMore;
  return value == 255 ? 0xFFFFFFFF : value - 224u;
}

// A state some earlier suggestion call could have left: any operation, a
// position within a word of at most 511 characters, a letter up to one past
// the operation's last. `bytes`: the operation, then a 16-bit word whose low
// 9 bits are the position and whose top bit is bit 8 of the letter, then the
// letter's low 8 bits.
inline SuggestState State(const std::uint8_t* bytes, std::int32_t tableLetters) {
  SuggestState state;
  state.SuggestOperation = bytes[0] % 6 - 1;
  const std::uint16_t word = Word16(bytes + 1);
  state.SuggestPosition = word % kWordCapacity;
  const std::int32_t letters = LettersPerPosition(state.SuggestOperation, tableLetters);
  state.SuggestLetter = (bytes[3] | ((word >> 15) << 8)) % (letters + 1);
  return state;
}

inline Request ParseRequest(const std::uint8_t* bytes, std::int32_t tableLetters) {
  const std::uint8_t ranges = bytes[15];
  Request request{};
  request.command = Command(bytes[0]);
  request.optionBits = bytes[1];
  request.settings = bytes[2];
  request.textMode = bytes[3];
  request.length = Word16(bytes + 4);
  if (ranges & 1) request.length |= 0xFFFF0000u;
  if constexpr (sizeof(std::uintptr_t) == 8) {
    if (ranges & 2) request.length |= std::uint64_t{1} << 32;
  }
  request.startIndex = Word16(bytes + 6) | ((ranges & 4) ? 0xFFFF0000u : 0u);
  const std::uint16_t capacity = Word16(bytes + 8);
  // Capacities around the 16-bit limit of the counts, else mostly small ones.
  request.bufferCapacity = (ranges & 8) ? kMaxUsedUnits - 32 + capacity % 96 : capacity % 600;
  request.itemCapacity = bytes[10];
  request.state = State(bytes + 11, tableLetters);
  request.largeBudget = (ranges & 0xF0) == 0xF0;
  return request;
}

// The text without its zero: units taken two bytes at a time (mode bit 0
// clear) or a byte per character from the language's table of 64; with mode
// bits 1 and 2 both set, repeated without its zeros beyond what one call
// handles.
inline std::u16string BuildText(std::uint8_t mode, const std::uint8_t* bytes, std::size_t size,
                                const std::array<char16_t, 64>& units) {
  std::u16string text;
  if (mode & 1) {
    for (std::size_t i = 0; i < size; ++i) text += units[bytes[i] % units.size()];
  } else {
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(Word16(bytes + i));
  }
  if ((mode & 6) == 6 && !text.empty()) {
    std::replace(text.begin(), text.end(), u'\0', u'x');
    const std::size_t wanted = kMaxCheckedUnits + 1 + mode / 8;
    while (text.size() < wanted) text += text;
  }
  return text;
}

// settings.ini with the request's settings (both libraries read
// logUnknownWords; the Latin one the variants too), then SpellerSetOptions.
inline void SetOptions(spellsession* session, const Request& request) {
  static int written = -1;
  if (written != request.settings) {
    static constexpr std::int32_t kAccentedVowels[] = {0, 1, 2, 3, 4, 255, 5, 7};
    const std::uint8_t s = request.settings;
    const std::string ini = "[COL]\r\nvariant-uppercaseV=" + std::to_string(s & 3) +
                            "\r\nvariant-accentedVowels=" + std::to_string(kAccentedVowels[(s >> 2) & 7]) +
                            "\r\nvariant-ticiVariation=" + std::to_string((s >> 5) & 1) +
                            "\r\nlogUnknownWords=" + std::to_string((s >> 6) & 1) + "\r\n";
    WriteBytes(DataFile("settings.ini"), ini);
    written = request.settings;
  }
  // Keeps the log's rewrites cheap; SpellerSetOptions makes a new one.
  struct stat info {};
  if (::stat(DataFile("unknown-words.ini").c_str(), &info) == 0 && info.st_size > 32768)
    std::filesystem::remove(DataFile("unknown-words.ini"));
  Require(SpellerSetOptions(session, 0, request.optionBits) == ErrorNone, "SpellerSetOptions fails");
}

// Characters before the text's zero, as far as one call takes them.
inline std::size_t CheckedLength(const std::u16string& text) {
  return std::min(std::u16string_view(text.c_str()).size(), kMaxCheckedUnits);
}

// ---- Keeping a suggestion call short --------------------------------------
//
// A whole enumeration of a long word takes seconds under the sanitizers: the
// candidates grow with the word's length and so does each lookup. A call
// whose remaining slots would cost more than the budget instead resumes as
// CommandSuggestMore that many slots before the enumeration's end, where a
// call stopped by a full buffer would have left the state.

struct Enumeration {
  std::int32_t tableLetters;
  std::uint64_t wordLength;

  std::uint64_t Letters(std::int32_t operation) const {
    return static_cast<std::uint64_t>(LettersPerPosition(operation, tableLetters));
  }

  std::uint64_t Slots(std::int32_t operation) const { return (wordLength + 1) * Letters(operation); }

  std::uint64_t RemainingSlots(const SuggestState& state) const {
    if (state.SuggestOperation < 0) return 0;
    const std::uint64_t letters = Letters(state.SuggestOperation);
    const auto position = static_cast<std::uint64_t>(state.SuggestPosition);
    const auto letter = static_cast<std::uint64_t>(state.SuggestLetter);
    std::uint64_t slots = 0;
    if (position <= wordLength) slots = (wordLength - position) * letters + (letters - std::min(letter, letters));
    for (std::int32_t operation = state.SuggestOperation - 1; operation >= 0; --operation) slots += Slots(operation);
    return slots;
  }

  // The state `count` (at least 1) slots before the end.
  SuggestState SlotsBeforeEnd(std::uint64_t count) const {
    for (std::int32_t operation = EditSwap; operation <= EditSubstituteVariant; ++operation) {
      if (count <= Slots(operation)) {
        const std::uint64_t index = Slots(operation) - count;
        const std::uint64_t letters = Letters(operation);
        return SuggestState{operation, static_cast<std::int32_t>(index / letters),
                            static_cast<std::int32_t>(index % letters)};
      }
      count -= Slots(operation);
    }
    return SuggestState{EditSubstituteVariant, 0, 0};
  }
};

// Work counts slots times (word length + 16); a unit costs about 0.15 us
// under the sanitizers. One input in 16 may take the large budget, enough for
// the whole enumeration of a Greek word of five letters.
inline constexpr std::uint64_t kWorkBudget = 24000;
inline constexpr std::uint64_t kLargeWorkBudget = 8 * kWorkBudget;

inline void KeepSuggestionCallShort(Request& request, const Enumeration& enumeration) {
  if (request.command == CommandSuggest) request.state = SuggestState{EditSubstituteVariant, 0, 0};
  const std::uint64_t budget = request.largeBudget ? kLargeWorkBudget : kWorkBudget;
  const std::uint64_t slotCost = enumeration.wordLength + 16;
  if (enumeration.RemainingSlots(request.state) * slotCost <= budget) return;
  const std::uint64_t affordable = std::max<std::uint64_t>(budget / slotCost, 1);
  const std::uint64_t count = 1 + static_cast<std::uint64_t>(request.state.SuggestPosition) % affordable;
  request.command = CommandSuggestMore;
  request.state = enumeration.SlotsBeforeEnd(count);
}

// ---- The host's buffers and the checks of the record -----------------------

struct HostBuffers {
  explicit HostBuffers(const Request& request)
      : suggestions(new char16_t[request.bufferCapacity]), items(new SuggestionItem[request.itemCapacity]),
        bufferCapacity(request.bufferCapacity), itemCapacity(request.itemCapacity) {
    std::fill_n(suggestions.get(), bufferCapacity, kFill);
    std::memset(static_cast<void*>(items.get()), kItemFill, sizeof(SuggestionItem) * itemCapacity);
    result.suggestions = suggestions.get();
    result.items = items.get();
    result.errorOffset = result.errorLength = result.notTouched = result.processedLength = kRecordFill;
    result.status = result.itemCount = result.charsUsed = kRecordFill;
    result.bufferCapacity = bufferCapacity;
    result.itemCapacity = itemCapacity;
  }

  bool SuggestionsUnchangedFrom(std::size_t first) const {
    return std::all_of(suggestions.get() + std::min<std::size_t>(first, bufferCapacity),
                       suggestions.get() + bufferCapacity, [](char16_t unit) { return unit == kFill; });
  }

  bool ItemUnchanged(std::size_t index, bool withText) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&items[index]);
    const std::size_t from = withText ? 0 : offsetof(SuggestionItem, hostData);
    return std::all_of(bytes + from, bytes + sizeof(SuggestionItem), [](unsigned char b) { return b == kItemFill; });
  }

  // Items from `first` on untouched, and the host's part of every item.
  bool ItemsUnchangedFrom(std::size_t first) const {
    for (std::size_t i = 0; i < itemCapacity; ++i)
      if (!ItemUnchanged(i, i >= first)) return false;
    return true;
  }

  bool RecordUntouched() const {
    const CheckResult& r = result;
    return r.suggestions == suggestions.get() && r.items == items.get() && r.errorOffset == kRecordFill &&
           r.errorLength == kRecordFill && r.notTouched == kRecordFill && r.processedLength == kRecordFill &&
           r.status == kRecordFill && r.itemCount == kRecordFill && r.charsUsed == kRecordFill &&
           r.bufferCapacity == bufferCapacity && r.itemCapacity == itemCapacity && SuggestionsUnchangedFrom(0) &&
           ItemsUnchangedFrom(0);
  }

  std::unique_ptr<char16_t[]> suggestions;
  std::unique_ptr<SuggestionItem[]> items;
  std::uint32_t bufferCapacity;
  std::uint32_t itemCapacity;
  CheckResult result{};
};

// How a library's verification reads CheckInput's length as its range end:
// the Latin library its low 32 bits only, the Greek library all of it.
enum class RangeEnd { Low32Bits, WholeLength };

inline void CheckVerification(const Request& request, const std::u16string& text, const HostBuffers& host,
                              RangeEnd rangeEndRule) {
  const CheckResult& r = host.result;
  Require(r.status == StatusOk || r.status == StatusUnknownWord, "verification status");
  Require(r.charsUsed == 1 && r.itemCount == 0, "verification must report an empty list");
  Require(host.bufferCapacity < 1 || host.suggestions[0] == 0, "verification leaves no empty list");
  Require(host.bufferCapacity < 2 || host.suggestions[1] == 0, "verification leaves no empty list");
  Require(host.SuggestionsUnchangedFrom(2) && host.ItemsUnchangedFrom(0), "verification writes past the empty list");
  Require(r.notTouched == kRecordFill, "verification writes a field it does not own");

  const std::size_t textLength = CheckedLength(text);
  const std::uintptr_t length =
      rangeEndRule == RangeEnd::Low32Bits ? static_cast<std::uint32_t>(request.length) : request.length;
  const std::size_t rangeEnd = std::min<std::uintptr_t>(length, textLength);
  if (request.startIndex <= textLength)
    Require(r.processedLength == textLength - request.startIndex + 1, "processedLength");
  if (r.status == StatusOk) {
    Require(r.errorOffset == kRecordFill && r.errorLength == kRecordFill, "a known text reports an error place");
    return;
  }
  Require(r.errorOffset >= request.startIndex && r.errorLength >= 1, "the unknown word lies before the range");
  Require(std::uint64_t{r.errorOffset} + r.errorLength <= rangeEnd, "the unknown word runs past the range");
}

inline void CheckSuggestions(const HostBuffers& host, const SuggestState& after) {
  const CheckResult& r = host.result;
  Require(r.status == StatusOk || r.status == StatusSuggestionsDone || r.status == StatusSuggestionsFull,
          "suggestion status");
  Require(r.itemCount <= host.itemCapacity, "more items than the host has");
  Require(r.charsUsed <= std::min(host.bufferCapacity, kMaxUsedUnits), "more units used than the host has");
  Require(r.errorOffset == kRecordFill && r.errorLength == kRecordFill && r.processedLength == kRecordFill &&
              r.notTouched == kRecordFill,
          "suggestions write a field they do not own");

  // Entries one after another, each ended by a zero and pointed at by its item.
  std::size_t used = 0;
  for (std::uint32_t i = 0; i < r.itemCount; ++i) {
    Require(host.items[i].text == host.suggestions.get() + used, "an item points elsewhere than its entry");
    const char16_t* end = std::find(host.suggestions.get() + used, host.suggestions.get() + r.charsUsed, u'\0');
    Require(end != host.suggestions.get() + r.charsUsed, "an entry runs past charsUsed");
    used = static_cast<std::size_t>(end - host.suggestions.get()) + 1;
  }
  Require(used == r.charsUsed, "charsUsed is not the entries' length");
  if (host.bufferCapacity > used) Require(host.suggestions[used] == 0, "the list is not closed by a zero");
  Require(host.SuggestionsUnchangedFrom(used + 1) && host.ItemsUnchangedFrom(r.itemCount),
          "suggestions write past the list");
  const bool roomLeft = used > 0 && r.itemCount < host.itemCapacity;
  if (r.status == StatusOk) Require(roomLeft, "a stop with status 0 but nothing written or no item left");
  if (r.status == StatusSuggestionsFull) Require(!roomLeft, "a stop with status 9 while entries and items are left");

  Require(after.SuggestOperation >= -1 && after.SuggestOperation <= EditSubstituteVariant,
          "the suggestion state leaves the operations");
  if (r.status == StatusSuggestionsDone) Require(after.SuggestOperation == -1, "done but not exhausted");
}

// ---- One call ----------------------------------------------------------------

// The library under test: its session, its process-wide suggestion state, its
// letters per table position and how its verification reads the length.
struct Library {
  spellsession* session;
  SuggestState& suggestState;
  std::int32_t tableLetters;
  RangeEnd rangeEnd;
};

inline void RunOneInput(const Library& library, const std::uint8_t* data, std::size_t size,
                        const std::array<char16_t, 64>& textUnits) {
  if (size < kRequestBytes) return;
  Request request = ParseRequest(data, library.tableLetters);
  SetOptions(library.session, request);
  const std::u16string text = BuildText(request.textMode, data + kRequestBytes, size - kRequestBytes, textUnits);
  if (request.command == CommandSuggest || request.command == CommandSuggestMore) {
    const Enumeration enumeration{library.tableLetters, std::min<std::uint64_t>(request.length, CheckedLength(text))};
    KeepSuggestionCallShort(request, enumeration);
  }

  auto hostText = std::make_unique<char16_t[]>(text.size() + 1);
  std::copy(text.begin(), text.end(), hostText.get());
  hostText[text.size()] = 0;
  CheckInput input{};
  input.text = hostText.get();
  input.length = request.length;
  input.startIndex = request.startIndex;
  HostBuffers host(request);
  library.suggestState = request.state;

  const std::uint32_t error = SpellerCheck(library.session, request.command, &input, &host.result);
  switch (request.command) {
    case CommandVerify:
      Require(error == ErrorNone, "verification fails");
      Require(library.suggestState == request.state, "verification moves the suggestion state");
      CheckVerification(request, text, host, library.rangeEnd);
      break;
    case CommandSuggest:
    case CommandSuggestMore:
      Require(error == ErrorNone, "a suggestion command fails");
      CheckSuggestions(host, library.suggestState);
      break;
    default: {
      const bool refused = request.command == 6 || request.command == 7 || request.command == 10;
      Require(error == (refused ? ErrorUnsupportedCommand : ErrorNone), "another command's result");
      Require(host.RecordUntouched(), "another command changes the record");
      Require(library.suggestState == request.state, "another command moves the suggestion state");
    }
  }
}

}  // namespace speller_fuzz
