// Latin verification through SpellerCheck, as the host drives it, against a
// main lexicon of 1,000,000 lines; the baseline is the same text against a
// lexicon of the text's own vocabulary, so the ratio is the cost of the large
// lexicon. The lexicon, its word list and the text stay in the temporary
// folder tavelquin-latin-bench/, where a spellhost run under wine can use them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "benchmarks/host_calls.h"
#include "benchmarks/lexicon_fixture.h"

namespace {

constexpr std::size_t kLexiconLines = 1'000'000;
constexpr std::size_t kTextWords = 100'000;
constexpr std::size_t kUnknownEvery = 50;  // one misspelt word in so many

// Latin-like words.
std::vector<std::string> MakeWords() {
  static const char* const kOnsets[] = {"", "b", "c", "d", "f", "g", "l", "m", "n", "p", "qu",
                                        "r", "s", "t", "u", "st", "tr", "pr", "cr", "gr", "sc"};
  static const char* const kVowels[] = {"a", "e", "i", "o", "u", "ae", "au", "oe"};
  static const char* const kEndings[] = {"us", "um", "i", "o", "is", "ae", "am", "as", "ibus", "orum",
                                         "arum", "em", "es", "it", "unt", "ant", "ere", "are", "tur", "x"};
  return bench::MakeWords<char>({.onsets = kOnsets, .vowels = kVowels, .endings = kEndings}, kLexiconLines);
}

// Words drawn as a running text draws them: a few very often, most rarely.
std::vector<std::string> TextWords(const std::vector<std::string>& words) {
  std::mt19937 random(7);
  std::vector<std::size_t> ranks(words.size());
  for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = i;
  std::shuffle(ranks.begin(), ranks.end(), random);
  std::vector<double> weights(words.size());
  for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = 1.0 / static_cast<double>(i + 1);
  std::discrete_distribution<std::size_t> zipf(weights.begin(), weights.end());
  std::vector<std::string> drawn;
  for (std::size_t i = 0; i < kTextWords; ++i) drawn.push_back(words[ranks[zipf(random)]]);
  return drawn;
}

// Sentences of twelve words, capitalised, some with -que, every
// kUnknownEvery-th word misspelt with a letter no generated word holds.
std::string MakeText(const std::vector<std::string>& drawn) {
  std::string text;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    std::string word = i % kUnknownEvery == kUnknownEvery - 1 ? bench::Misspelt(drawn[i], 'k') : drawn[i];
    if (i % 12 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    if (i % 17 == 5) word += "que";
    text += word;
    text += i % 12 == 11 ? ".\n" : i % 5 == 4 ? ", " : " ";
  }
  return text;
}

struct Fixture {
  spellsession* large = nullptr;
  spellsession* vocabulary = nullptr;
  std::u16string text;
};

Fixture& Made() {
  static Fixture fixture = [] {
    const std::filesystem::path folder = bench::BenchFolder("tavelquin-latin-bench");
    const std::vector<std::string> words = MakeWords();
    const std::vector<std::string> drawn = TextWords(words);
    bench::MakeLex(words, folder / "LARGE.LEX", "WINDOWS-1252");
    bench::MakeLex(std::set<std::string>(drawn.begin(), drawn.end()), folder / "VOCABULARY.LEX", "WINDOWS-1252");
    const std::string text = MakeText(drawn);
    std::ofstream(folder / "text.txt", std::ios::binary) << text;
    Fixture made;
    made.large = bench::OpenSessionWithMainLexicon(folder / "LARGE.LEX", LatinLanguageId);
    made.vocabulary = bench::OpenSessionWithMainLexicon(folder / "VOCABULARY.LEX", LatinLanguageId);
    made.text.assign(text.begin(), text.end());  // ASCII
    return made;
  }();
  return fixture;
}

void BM_LatinVerify1MLineLexicon(benchmark::State& state) {
  bench::VerifyEveryIteration(state, Made().large, Made().text, kTextWords);
}
void BM_LatinVerifyVocabularyLexicon(benchmark::State& state) {
  bench::VerifyEveryIteration(state, Made().vocabulary, Made().text, kTextWords);
}

BENCHMARK(BM_LatinVerify1MLineLexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatinVerifyVocabularyLexicon)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
