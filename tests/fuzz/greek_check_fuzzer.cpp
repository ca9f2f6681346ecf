// The Greek SpellerCheck on arbitrary text, commands, positions and record
// capacities. The host's buffers are exactly as large as the capacities say,
// so that the sanitizer catches any unit written beyond them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/speller_exports.h"
#include "spell-gr/greek_suggest.h"

namespace {

struct Header {
  std::uint8_t command;
  std::uint8_t length;
  std::uint8_t startIndex;
  std::uint8_t bufferCapacity;
  std::uint8_t itemCapacity;
  std::uint8_t operation;
  std::uint8_t positionBack;
  std::uint8_t letter;
};

spellsession* Session() {
  static spellsession* session = [] {
    spellsession* made = nullptr;
    SpellerInit(&made, nullptr);
    for (const char16_t* word : {u"λ\u1F79γος", u"λ\u1F79γοι", u"καλ\u1F79ς", u"ἀλλ\u2019", u"ὁ", u"ῆλ\u1F71"})
      SpellerAddUdr(made, 2, word);
    return made;
  }();
  return session;
}

// Verification and CommandSuggestMore mostly, now and then any other command.
// CommandSuggest would start every word's enumeration from its beginning.
std::uint32_t Command(std::uint8_t value) {
  if (value >= 240) return value % 12 == CommandSuggest ? CommandSuggestMore : value % 12;
  return value % 2 == 0 ? CommandVerify : CommandSuggestMore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(Header)) return 0;
  Header header;
  std::memcpy(&header, data, sizeof header);
  data += sizeof header;
  size -= sizeof header;

  std::vector<char16_t> text(size / 2 + 1, 0);
  std::memcpy(text.data(), data, size / 2 * 2);
  const std::size_t textLength = std::char_traits<char16_t>::length(text.data());

  // A whole enumeration of a long word takes too long for a fuzzer: a long
  // word resumes near the end of the last two operations, as a
  // CommandSuggestMore after a stop would; a short one may run them all.
  const std::int32_t operation = header.operation % 5;
  const std::size_t length = operation >= EditDelete ? std::min<std::size_t>(header.length, 12) : header.length;
  const auto wordLength = static_cast<std::int32_t>(std::min(length, textLength));
  GreekSuggestState() =
      SuggestState{operation, std::max(0, wordLength - header.positionBack % 4), header.letter % 465};

  CheckInput input{};
  input.text = text.data();
  input.length = length;
  input.startIndex = header.startIndex;
  std::vector<char16_t> suggestions(header.bufferCapacity);
  std::vector<SuggestionItem> items(header.itemCapacity % 8);
  CheckResult result{};
  result.suggestions = suggestions.data();
  result.items = items.data();
  result.bufferCapacity = header.bufferCapacity;
  result.itemCapacity = header.itemCapacity % 8;
  const std::uint32_t command = Command(header.command);
  SpellerCheck(Session(), command, &input, &result);
  return 0;
}
