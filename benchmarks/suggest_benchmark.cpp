// The whole Latin suggestion enumeration for words of 5, 10 and 15 letters
// against a main lexicon of 1,000,000 lines, and the same enumeration against
// the session lists alone (the baseline: the cost of the edits without a lexicon).
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "benchmarks/host_calls.h"
#include "benchmarks/lexicon_fixture.h"
#include "latin/latin_suggest.h"

namespace {

constexpr std::size_t kLexiconLines = 1'000'000;

// Latin-looking words of 3 to 16 letters made of syllables, always the same.
std::vector<std::string> MakeWords() {
  static const char* const kSyllables[] = {"a",  "e",  "i",  "o",  "u",  "ab", "ae", "am", "an", "ar", "as",
                                           "ca", "ce", "ci", "co", "cu", "de", "di", "do", "er", "es", "fa",
                                           "fi", "ge", "ha", "in", "is", "la", "le", "li", "lo", "lu", "ma",
                                           "me", "mi", "mo", "mu", "na", "ne", "ni", "no", "nt", "or", "pa",
                                           "pe", "po", "qu", "ra", "re", "ri", "ro", "ru", "sa", "se", "si",
                                           "so", "su", "ta", "te", "ti", "to", "tu", "um", "ur", "us", "ve"};
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::size_t> syllable(0, std::size(kSyllables) - 1);
  std::set<std::string> words;
  while (words.size() < kLexiconLines) {
    std::string word;
    const std::size_t target = 3 + random() % 14;
    while (word.size() < target) word += kSyllables[syllable(random)];
    words.insert(word);
  }
  return {words.begin(), words.end()};
}

const bench::LexiconSessions<std::string>& Lexicon() {
  static const auto sessions = bench::OpenLexiconSessions(
      MakeWords(), bench::BenchFolder("tavelquin-suggest-bench") / "BENCH.LEX", "WINDOWS-1252", LatinLanguageId);
  return sessions;
}

// A lexicon word of the length with its middle letter replaced by 'x', so the
// enumeration has something to find.
void RunEnumeration(benchmark::State& state, spellsession* session) {
  const std::string word = bench::MisspeltOfLength(Lexicon().words, static_cast<std::size_t>(state.range(0)), 'x');
  const auto* bytes = reinterpret_cast<const unsigned char*>(word.c_str());
  const std::uint32_t found = bench::SuggestEveryIteration(
      state, [&](CheckResult& result) { LatinSuggest(session, CommandSuggest, bytes, word.size(), &result); });
  state.SetLabel(word + ": " + std::to_string(found) + " suggestions");
}

void BM_SuggestMillionLineLexicon(benchmark::State& state) { RunEnumeration(state, Lexicon().withLexicon); }
void BM_SuggestSessionListsOnly(benchmark::State& state) { RunEnumeration(state, Lexicon().withoutLexicon); }

BENCHMARK(BM_SuggestMillionLineLexicon)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SuggestSessionListsOnly)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
