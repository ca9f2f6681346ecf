#pragma once
// The speller entry points called as the host calls them, for the benchmarks
// that link a language library.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "benchmarks/lexicon_fixture.h"
#include "engine/speller_exports.h"

namespace bench {

constexpr std::size_t kHostPiece = 511;  // the most the host passes in one call

inline spellsession* OpenSession() {
  spellsession* session = nullptr;
  if (SpellerInit(&session, nullptr) != ErrorNone) std::abort();
  return session;
}

inline spellsession* OpenSessionWithMainLexicon(const std::filesystem::path& lex, std::uint16_t language) {
  spellsession* session = OpenSession();
  const std::u16string path = lex.u16string();
  LexInput input{};
  input.path = path.c_str();
  input.lexType = LexTypeMain;
  input.language = language;
  LexOutput output{};
  if (SpellerOpenLex(session, &input, &output) != ErrorNone) std::abort();
  return session;
}

// A session with a main lexicon of the words, and one with the session lists
// alone: the baseline.
template <typename String>
struct LexiconSessions {
  spellsession* withLexicon = nullptr;
  spellsession* withoutLexicon = nullptr;
  std::vector<String> words;
};

template <typename String>
LexiconSessions<String> OpenLexiconSessions(std::vector<String> words, const std::filesystem::path& lex,
                                            std::string_view encoding, std::uint16_t language) {
  MakeLex(words, lex, encoding);
  return {OpenSessionWithMainLexicon(lex, language), OpenSession(), std::move(words)};
}

// The host's way: pieces of at most 511 units ending at a blank, each checked
// from the start and again after every unknown word. Returns the unknown words.
inline std::size_t VerifyAsTheHost(spellsession* session, std::u16string_view text) {
  char16_t suggestions[2];
  std::size_t unknown = 0;
  for (std::size_t pieceStart = 0; pieceStart < text.size();) {
    std::size_t pieceEnd = std::min(text.size(), pieceStart + kHostPiece);
    while (pieceEnd < text.size() && pieceEnd > pieceStart && text[pieceEnd - 1] != u' ') --pieceEnd;
    const std::u16string piece(text.substr(pieceStart, pieceEnd - pieceStart));
    CheckInput input{};
    input.text = piece.c_str();
    input.length = piece.size();
    for (;;) {
      CheckResult result{};
      result.suggestions = suggestions;
      result.bufferCapacity = 2;
      SpellerCheck(session, CommandVerify, &input, &result);
      if (result.status != StatusUnknownWord) break;
      ++unknown;
      input.startIndex = result.errorOffset + result.errorLength;
    }
    pieceStart = pieceEnd;
  }
  return unknown;
}

// Verifies the text of `textWords` words once an iteration; reports words per
// second and the unknown words found.
inline void VerifyEveryIteration(benchmark::State& state, spellsession* session, std::u16string_view text,
                                 std::size_t textWords) {
  std::size_t unknown = 0;
  for (auto _ : state) unknown = VerifyAsTheHost(session, text);
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(textWords * state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(unknown) + " unknown words of " + std::to_string(textWords));
}

// Makes one suggestion call an iteration into buffers larger than any list;
// returns how many suggestions the last call gave.
template <typename Suggest>
std::uint32_t SuggestEveryIteration(benchmark::State& state, Suggest suggest) {
  std::vector<char16_t> buffer(0xFFFF);
  std::vector<SuggestionItem> items(4096);
  std::uint32_t found = 0;
  for (auto _ : state) {
    CheckResult result{};
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = static_cast<std::uint32_t>(buffer.size());
    result.itemCapacity = static_cast<std::uint32_t>(items.size());
    suggest(result);
    found = result.itemCount;
    benchmark::DoNotOptimize(result);
  }
  return found;
}

}  // namespace bench
