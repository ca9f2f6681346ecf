/*
 * Prints the suggestions a speller gives for one word, calling Check with CommandSuggest first and
 * with CommandSuggestMore after that, one printed line per call with its status.
 */
#include "suggestions.h"

#include <string>
#include <vector>

#include "console_text.h"

namespace {

// A speller that never reports the end of its enumeration must not hold the host forever.
constexpr int kMaxCalls = 10000;

std::string StatusName(std::uint32_t status) {
  switch (status) {
    case StatusOk: return "more";
    case StatusSuggestionsDone: return "done";
    case StatusSuggestionsFull: return "full";
    default: return "status " + std::to_string(status);
  }
}

}  // namespace

void PrintSuggestions(const SpellerLibrary& library, spellsession* session, std::u16string_view word,
                      const SuggestRequest& request) {
  const std::u16string text(word);
  CheckInput input{};
  input.text = text.c_str();
  input.length = text.size();
  // Both arrays hold one element more than the capacity the speller is told.
  std::vector<char16_t> buffer(request.bufferCapacity + 1);
  std::vector<SuggestionItem> items(request.itemCapacity + 1);
  std::uint32_t command = CommandSuggest;
  // The loop ends on an error, after the first call for FirstBufferful, when the status is done,
  // or after kMaxCalls calls.
  for (int call = 1; call <= kMaxCalls; ++call, command = CommandSuggestMore) {
    CheckResult result{};
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = request.bufferCapacity;
    result.itemCapacity = request.itemCapacity;
    const std::uint32_t error = library.Check(session, command, &input, &result);
    if (error != ErrorNone) {
      PrintLine("  suggestions " + std::to_string(call) + ": result " + std::to_string(error));
      return;
    }
    std::string line = "  suggestions " + std::to_string(call) + " (" + StatusName(result.status) + "):";
    if (result.itemCount == 0) line += " none";
    // Printing is capped by itemCapacity even when itemCount reports more: a count of 20 with a
    // capacity of 16 prints 16.
    for (std::uint32_t i = 0; i < result.itemCount && i < request.itemCapacity; ++i) {
      line += (i == 0 ? " " : ", ") + ToUtf8(items[i].text);
    }
    PrintLine(line);
    if (request.rounds == SuggestRounds::FirstBufferful || result.status == StatusSuggestionsDone) return;
  }
}
