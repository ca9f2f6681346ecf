// The Latin SpellerCheck on arbitrary text, commands, ranges, options,
// settings and record capacities, in one session with a main lexicon, a user
// lexicon and entries in the session lists. The text lies in a heap buffer
// exactly one zero longer than itself, and the host's suggestion buffer and
// item array hold exactly their capacities, so ASan reports any unit read or
// written beyond them. After each call the record must say what the command
// promises and nothing it does not own may have changed.
//
// The first 16 bytes steer the call (see Request), the rest is the text.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/speller_exports.h"
#include "latin/latin_suggest.h"
#include "latin/suggest_alphabet.h"

namespace {

constexpr char16_t kFill = 0xBEBE;  // what the host's buffer held before the call
constexpr unsigned char kItemFill = 0xA5;
constexpr std::uint32_t kRecordFill = 0x5A5A5A5A;
constexpr std::uint32_t kMaxUsedUnits = 0xFFFF;
constexpr std::size_t kMaxCheckedUnits = kWordCapacity - 1;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "latin_check_fuzzer: %s\n", what);
  std::abort();
}

// ---- The session -------------------------------------------------------------

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path DataFile(const char* name) { return Folder() / "Quenvarlisk" / name; }

void WriteText(const std::filesystem::path& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "cannot write a file of the session");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::u16string Wide(const std::string& path) { return {path.begin(), path.end()}; }

void OpenLexicon(spellsession* session, const std::string& path, std::uint32_t lexType) {
  const std::u16string wide = Wide(path);
  LexInput input{};
  input.path = wide.c_str();
  input.lexType = lexType;
  input.language = LatinLanguageId;
  LexOutput output{};
  Require(SpellerOpenLex(session, &input, &output) == ErrorNone, "a lexicon of the session does not open");
}

// Words the sample main lexicon lacks, for the ti/ci, capital V, ligature and
// capitals rules and their suggestions.
constexpr char16_t kUserWords[] = u"gratia\r\nuiam\r\ncaeli\r\nRoma\r\nCatilina\r\n";

spellsession* MakeSession() {
  spellsession* session = nullptr;
  Require(SpellerInit(&session, nullptr) == ErrorNone, "SpellerInit fails");
  OpenLexicon(session, TAVELQUIN_FUZZ_LATIN_LEXICON, LexTypeMain);

  std::string user = "\xFF\xFE";
  for (const char16_t* unit = kUserWords; *unit; ++unit) user += {static_cast<char>(*unit), '\0'};
  const std::filesystem::path userPath = Folder() / "user.dic";
  WriteText(userPath, user);
  OpenLexicon(session, userPath.string(), LexTypeUser);

  SpellerAddUdr(session, 2, u"ignotum");
  SpellerAddUdr(session, 2, u"c\u0153lum");
  SpellerAddChangeUdr(session, 1, u"amicux", u"amicus");
  SpellerAddChangeUdr(session, 0, u"errrare", u"errare");
  return session;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

// ---- One request -------------------------------------------------------------

bool operator==(const SuggestState& a, const SuggestState& b) {
  return a.SuggestOperation == b.SuggestOperation && a.SuggestPosition == b.SuggestPosition &&
         a.SuggestLetter == b.SuggestLetter;
}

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
};
constexpr std::size_t kRequestBytes = 16;

std::uint16_t Word16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

// Verification and the two suggestion commands mostly, now and then another.
std::uint32_t Command(std::uint8_t value) {
  if (value < 80) return CommandVerify;
  if (value < 160) return CommandSuggest;
  if (value < 224) return CommandSuggestMore;
  return value == 255 ? 0xFFFFFFFF : value - 224u;
}

// A state some earlier suggestion call could have left: any operation, a
// position within a word of at most 511 characters, a letter up to one past
// the operation's last.
SuggestState State(std::uint8_t operation, std::uint16_t position, std::uint8_t letter) {
  SuggestState state;
  state.SuggestOperation = operation % 6 - 1;
  state.SuggestPosition = position % kWordCapacity;
  const bool oneLetter = state.SuggestOperation == EditDelete || state.SuggestOperation == EditSwap;
  state.SuggestLetter = letter % (oneLetter ? 2 : 60);
  return state;
}

Request ParseRequest(const std::uint8_t* bytes) {
  const std::uint8_t ranges = bytes[15];
  Request request{};
  request.command = Command(bytes[0]);
  request.optionBits = bytes[1];
  request.settings = bytes[2];
  request.textMode = bytes[3];
  request.length = Word16(bytes + 4);
  if (ranges & 1) request.length |= 0xFFFF0000u;
  if ((ranges & 2) && sizeof(std::uintptr_t) == 8) request.length |= std::uintptr_t{1} << (4 * sizeof(std::uintptr_t));
  request.startIndex = Word16(bytes + 6) | ((ranges & 4) ? 0xFFFF0000u : 0u);
  const std::uint16_t capacity = Word16(bytes + 8);
  // Capacities around the 16-bit limit of the counts, else mostly small ones.
  request.bufferCapacity = (ranges & 8) ? kMaxUsedUnits - 32 + capacity % 96 : capacity % 600;
  request.itemCapacity = bytes[10];
  request.state = State(bytes[11], Word16(bytes + 12), bytes[14]);
  return request;
}

// Units a Latin text is made of, for texts built a byte per character: letters
// (so that words of the lexicons come up), capitals, ligatures, marks the
// settings strip, apostrophes, soft hyphen, digits, punctuation, characters
// the narrowing substitutes, and the zero.
constexpr char16_t kTextUnits[64] = {
    u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'i', u'l', u'm', u'n', u'o', u'p', u'q', u'r', u's',
    u't', u'u', u'v', u'x', u'A', u'C', u'E', u'I', u'L', u'M', u'N', u'O', u'Q', u'R', u'U', u'V',
    u'X', u'D', u'\u00E6', u'\u0153', u'\u00C6', u'\u0152', u'\u0101', u'\u0103', u'\u00E2', u'\u00E1',
    u'\u00AD', u'\'', u'\u2019', u'`', u'-', u' ', u'0', u'1', u'4', u',', u'.', u'\u03B1', u'\u2014',
    u'\u20AC', u'\u00C9', u'\u00FF', u'\u008C', u'\u009C', u'e', u's', u'\r', u'\0',
};

// The text (without its zero) as the request's mode builds it from the bytes.
std::u16string BuildText(std::uint8_t mode, const std::uint8_t* bytes, std::size_t size) {
  std::u16string text;
  if (mode & 1) {
    for (std::size_t i = 0; i < size; ++i) text += kTextUnits[bytes[i] % 64];
  } else {
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(Word16(bytes + i));
  }
  // Beyond what one call handles: the text repeated without its zeros.
  if ((mode & 6) == 6 && !text.empty()) {
    std::replace(text.begin(), text.end(), u'\0', u'x');
    const std::size_t wanted = kMaxCheckedUnits + 1 + mode / 8;
    while (text.size() < wanted) text += text;
  }
  return text;
}

// ---- Keeping a suggestion call short --------------------------------------
//
// A whole enumeration of a long word takes seconds under the sanitizers: the
// candidates grow with the word's length and so does each lookup. A call
// whose remaining slots would cost more than kWorkBudget instead resumes as
// CommandSuggestMore that many slots before the enumeration's end, which a
// call stopped there by a full buffer would leave.

constexpr std::uint64_t kWorkBudget = 24000;  // slots x (word length + 16)

std::uint64_t LettersAt(std::int32_t operation) {
  constexpr auto kTableLetters = static_cast<std::int32_t>(SuggestAlphabet.size());
  return static_cast<std::uint64_t>(LettersPerPosition(operation, kTableLetters));
}

std::uint64_t SlotsOfOperation(std::int32_t operation, std::uint64_t wordLength) {
  return (wordLength + 1) * LettersAt(operation);
}

std::uint64_t RemainingSlots(const SuggestState& state, std::uint64_t wordLength) {
  if (state.SuggestOperation < 0) return 0;
  const std::uint64_t letters = LettersAt(state.SuggestOperation);
  const auto position = static_cast<std::uint64_t>(state.SuggestPosition);
  const auto letter = static_cast<std::uint64_t>(state.SuggestLetter);
  std::uint64_t slots = 0;
  if (position <= wordLength) slots = (wordLength - position) * letters + (letters - std::min(letter, letters));
  for (std::int32_t operation = state.SuggestOperation - 1; operation >= 0; --operation)
    slots += SlotsOfOperation(operation, wordLength);
  return slots;
}

// The state `count` (at least 1) slots before the end of the enumeration.
SuggestState SlotsBeforeEnd(std::uint64_t count, std::uint64_t wordLength) {
  for (std::int32_t operation = EditSwap; operation <= EditSubstituteVariant; ++operation) {
    const std::uint64_t slots = SlotsOfOperation(operation, wordLength);
    if (count <= slots) {
      const std::uint64_t index = slots - count;
      const std::uint64_t letters = LettersAt(operation);
      return SuggestState{operation, static_cast<std::int32_t>(index / letters),
                          static_cast<std::int32_t>(index % letters)};
    }
    count -= slots;
  }
  return SuggestState{EditSubstituteVariant, 0, 0};
}

void KeepSuggestionCallShort(Request& request, std::uint64_t wordLength) {
  if (request.command == CommandSuggest) request.state = SuggestState{EditSubstituteVariant, 0, 0};
  const std::uint64_t slotCost = wordLength + 16;
  if (RemainingSlots(request.state, wordLength) * slotCost <= kWorkBudget) return;
  const std::uint64_t affordable = kWorkBudget / slotCost;
  const std::uint64_t count = 1 + static_cast<std::uint64_t>(request.state.SuggestPosition) % affordable;
  request.command = CommandSuggestMore;
  request.state = SlotsBeforeEnd(count, wordLength);
}

void SetOptions(spellsession* session, const Request& request) {
  static int written = -1;
  if (written != request.settings) {
    static constexpr std::int32_t kAccentedVowels[] = {0, 1, 2, 3, 4, 255, 5, 7};
    const std::uint8_t s = request.settings;
    const std::string ini = "[COL]\r\nvariant-uppercaseV=" + std::to_string(s & 3) +
                            "\r\nvariant-accentedVowels=" + std::to_string(kAccentedVowels[(s >> 2) & 7]) +
                            "\r\nvariant-ticiVariation=" + std::to_string((s >> 5) & 1) +
                            "\r\nlogUnknownWords=" + std::to_string((s >> 6) & 1) + "\r\n";
    WriteText(DataFile("settings.ini"), ini);
    written = request.settings;
  }
  // Keeps the log's rewrites cheap; SpellerSetOptions makes a new one.
  struct stat info {};
  if (::stat(DataFile("unknown-words.ini").c_str(), &info) == 0 && info.st_size > 32768)
    std::filesystem::remove(DataFile("unknown-words.ini"));
  Require(SpellerSetOptions(session, 0, request.optionBits) == ErrorNone, "SpellerSetOptions fails");
}

// ---- The host's buffers and what a call may change ---------------------------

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

  std::unique_ptr<char16_t[]> suggestions;
  std::unique_ptr<SuggestionItem[]> items;
  std::uint32_t bufferCapacity;
  std::uint32_t itemCapacity;
  CheckResult result{};
};

bool RecordUntouched(const CheckResult& r, const HostBuffers& host) {
  return r.suggestions == host.suggestions.get() && r.items == host.items.get() && r.errorOffset == kRecordFill &&
         r.errorLength == kRecordFill && r.notTouched == kRecordFill && r.processedLength == kRecordFill &&
         r.status == kRecordFill && r.itemCount == kRecordFill && r.charsUsed == kRecordFill &&
         r.bufferCapacity == host.bufferCapacity && r.itemCapacity == host.itemCapacity;
}

// Characters before the text's zero, as far as one call takes them.
std::size_t CheckedLength(const std::u16string& text) {
  return std::min(std::u16string_view(text.c_str()).size(), kMaxCheckedUnits);
}

void CheckVerification(const Request& request, const std::u16string& text, const HostBuffers& host) {
  const CheckResult& r = host.result;
  Require(r.status == StatusOk || r.status == StatusUnknownWord, "verification status");
  Require(r.charsUsed == 1 && r.itemCount == 0, "verification must report an empty list");
  Require(host.bufferCapacity < 1 || host.suggestions[0] == 0, "verification leaves no empty list");
  Require(host.bufferCapacity < 2 || host.suggestions[1] == 0, "verification leaves no empty list");
  Require(host.SuggestionsUnchangedFrom(2) && host.ItemsUnchangedFrom(0), "verification writes past the empty list");
  Require(r.notTouched == kRecordFill, "verification writes a field it does not own");

  const std::size_t textLength = CheckedLength(text);
  const std::size_t rangeEnd = std::min<std::size_t>(static_cast<std::uint32_t>(request.length), textLength);
  if (request.startIndex <= textLength)
    Require(r.processedLength == textLength - request.startIndex + 1, "processedLength");
  if (r.status == StatusOk) {
    Require(r.errorOffset == kRecordFill && r.errorLength == kRecordFill, "a known text reports an error place");
    return;
  }
  Require(r.errorOffset >= request.startIndex && r.errorLength >= 1, "the unknown word lies before the range");
  Require(std::uint64_t{r.errorOffset} + r.errorLength <= rangeEnd, "the unknown word runs past the range");
}

void CheckSuggestions(const HostBuffers& host) {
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

  Require(latinSuggestState.SuggestOperation >= -1 && latinSuggestState.SuggestOperation <= EditSubstituteVariant,
          "the suggestion state leaves the operations");
  if (r.status == StatusSuggestionsDone) Require(latinSuggestState.SuggestOperation == -1, "done but not exhausted");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  Folder() = std::filesystem::path(base) / ("tavelquin-latin-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(Folder() / "Quenvarlisk");
  setenv("TAVELQUIN_LOCALAPPDATA", Folder().c_str(), 1);
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kRequestBytes) return 0;
  static spellsession* const session = MakeSession();
  Request request = ParseRequest(data);
  SetOptions(session, request);
  const std::u16string text = BuildText(request.textMode, data + kRequestBytes, size - kRequestBytes);
  if (request.command == CommandSuggest || request.command == CommandSuggestMore)
    KeepSuggestionCallShort(request, std::min<std::uint64_t>(request.length, CheckedLength(text)));
  auto hostText = std::make_unique<char16_t[]>(text.size() + 1);
  std::copy(text.begin(), text.end(), hostText.get());
  hostText[text.size()] = 0;

  CheckInput input{};
  input.text = hostText.get();
  input.length = request.length;
  input.startIndex = request.startIndex;
  HostBuffers host(request);
  latinSuggestState = request.state;

  const std::uint32_t error = SpellerCheck(session, request.command, &input, &host.result);
  switch (request.command) {
    case CommandVerify:
      Require(error == ErrorNone, "verification fails");
      Require(latinSuggestState == request.state, "verification moves the suggestion state");
      CheckVerification(request, text, host);
      break;
    case CommandSuggest:
    case CommandSuggestMore:
      Require(error == ErrorNone, "a suggestion command fails");
      CheckSuggestions(host);
      break;
    default: {
      const bool refused = request.command == 6 || request.command == 7 || request.command == 10;
      Require(error == (refused ? ErrorUnsupportedCommand : ErrorNone), "another command's result");
      Require(RecordUntouched(host.result, host) && host.SuggestionsUnchangedFrom(0) && host.ItemsUnchangedFrom(0),
              "another command changes the record");
      Require(latinSuggestState == request.state, "another command moves the suggestion state");
    }
  }
  return 0;
}
