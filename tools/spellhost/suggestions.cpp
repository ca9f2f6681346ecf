#include "suggestions.h"

#include <string>
#include <vector>

#include "console_text.h"

namespace {

constexpr std::uint32_t kItemsPerCall = 16;
// A speller that never reports the end of its enumeration must not hold the host forever.
constexpr int kMaxCalls = 10000;

}  // namespace

// CommandSuggest once, then CommandSuggestMore a bufferful at a time until the
// library reports that the enumeration has run out.
void PrintSuggestions(const SpellerLibrary& library, spellsession* session, std::u16string_view word,
                      std::uint32_t bufferCapacity) {
  const std::u16string text(word);
  CheckInput input{};
  input.text = text.c_str();
  input.length = text.size();
  std::vector<char16_t> buffer(bufferCapacity + 1);
  std::vector<SuggestionItem> items(kItemsPerCall);
  std::string line = "  suggestions:";
  int count = 0;
  std::uint32_t command = CommandSuggest;
  for (int call = 0; call < kMaxCalls; ++call, command = CommandSuggestMore) {
    CheckResult result{};
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = bufferCapacity;
    result.itemCapacity = kItemsPerCall;
    if (library.Check(session, command, &input, &result) != ErrorNone) break;
    for (std::uint32_t i = 0; i < result.itemCount && i < kItemsPerCall; ++i) {
      line += (count++ == 0 ? " " : ", ") + ToUtf8(items[i].text);
    }
    if (result.status == StatusSuggestionsDone) break;
  }
  PrintLine(count == 0 ? std::string("  suggestions: none") : line);
}
