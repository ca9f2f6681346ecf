// The whole Latin suggestion enumeration for words of 5, 10 and 15 letters
// against a main lexicon of 1,000,000 lines, and the same enumeration against
// the session lists alone (the baseline: the cost of the edits without a lexicon).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/lexdictionary.h"
#include "engine/speller_exports.h"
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

// A lexicon word of the length from the middle of the list, with its middle
// letter replaced by 'x', so the enumeration has something to find.
std::string Misspelled(const std::vector<std::string>& words, std::size_t length) {
  for (std::size_t i = words.size() / 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() != length) continue;
    std::string wrong = word;
    wrong[length / 2] = 'x';
    return wrong;
  }
  return std::string(length, 'x');
}

struct Fixture {
  spellsession* withLexicon = nullptr;
  spellsession* withoutLexicon = nullptr;
  std::vector<std::string> words;
};

Fixture& Lexicon() {
  static Fixture fixture = [] {
    Fixture made;
    made.words = MakeWords();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavelquin-suggest-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path list = folder / "words.txt";
    const std::filesystem::path lex = folder / "BENCH.LEX";
    {
      std::ofstream out(list, std::ios::binary);
      for (const std::string& word : made.words) out << word << '\n';
    }
    const std::string command =
        "bash '" TAVELQUIN_SOURCE_DIR "/scripts/make-lex.sh' '" + list.string() + "' '" + lex.string() + "'";
    if (std::system(command.c_str()) != 0) std::abort();
    SpellerInitParams params{0};
    SpellerInit(&made.withLexicon, &params);
    SpellerInit(&made.withoutLexicon, &params);
    auto* lexicon = new lexdictionary(TypeMainLexicon);
    if (lexicon->open(lex.u16string().c_str(), nullptr) != ErrorNone) std::abort();
    AddDictionary(made.withLexicon, lexicon);
    return made;
  }();
  return fixture;
}

void RunEnumeration(benchmark::State& state, spellsession* session) {
  const std::string word = Misspelled(Lexicon().words, static_cast<std::size_t>(state.range(0)));
  std::vector<char16_t> buffer(0xFFFF);
  std::vector<SuggestionItem> items(4096);
  std::uint32_t found = 0;
  for (auto _ : state) {
    CheckResult result{};
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = static_cast<std::uint32_t>(buffer.size());
    result.itemCapacity = static_cast<std::uint32_t>(items.size());
    LatinSuggest(session, CommandSuggest, reinterpret_cast<const unsigned char*>(word.c_str()), word.size(), &result);
    found = result.itemCount;
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(word + ": " + std::to_string(found) + " suggestions");
}

void BM_SuggestMillionLineLexicon(benchmark::State& state) { RunEnumeration(state, Lexicon().withLexicon); }
void BM_SuggestSessionListsOnly(benchmark::State& state) { RunEnumeration(state, Lexicon().withoutLexicon); }

BENCHMARK(BM_SuggestMillionLineLexicon)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SuggestSessionListsOnly)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
