// The main lexicon on a million-line Latin-like text packed with LZMA by 7zz:
// open against the decoder's unpacking of the same archive alone, the memory
// the loaded list holds against the unpacked text, and lookups per second.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmarks/lexicon_fixture.h"
#include "engine/lex_archive.h"
#include "engine/lexdictionary.h"
#include "platform/movable_memory.h"

namespace {

// The generator keeps drawing until it has this many distinct words, so the lexicon has exactly
// this many lines.
constexpr std::size_t kLines = 1'000'000;
constexpr std::size_t kLookupEvery = 997;  // spreads the looked-up words over the lexicon

// Two of the nine codas are empty, so about two syllables in nine end with their vowel; the fixed
// seed makes the same sorted list on every run.
std::vector<std::string> LatinLikeWords() {
  static const char* const onsets[] = {"", "b", "c", "d", "f", "g", "l", "m", "n", "p", "qu", "r", "s", "t", "v", "st", "pr", "tr", "cl"};
  static const char* const vowels[] = {"a", "e", "i", "o", "u", "ae", "au"};
  static const char* const codas[] = {"", "", "n", "r", "s", "m", "l", "x", "t"};
  static const char* const endings[] = {"us", "um", "a", "ae", "is", "em", "orum", "ibus", "ant", "ere", "it", "arum"};
  return bench::MakeWords<char>(
      {.onsets = onsets, .vowels = vowels, .codas = codas, .endings = endings, .maxSyllables = 2, .seed = 1142},
      kLines);
}

// The archive path is kept in UTF-16 because LoadLexArchive and lexdictionary::open take a wide
// path.
struct Lexicon {
  std::filesystem::path folder;
  std::u16string archive;
  std::size_t textBytes = 0;
  std::vector<std::string> narrowWords;
  std::vector<std::u16string> wideWords;
};

// The lines' size in the archive, and the words looked up: some of the
// lexicon's and as many absent ones.
void Describe(const std::vector<std::string>& words, Lexicon& lexicon) {
  // textBytes assumes each line ends in two bytes, so a 6-letter word adds 8.
  for (std::size_t line = 0; line < words.size(); ++line) {
    const std::string& word = words[line];
    lexicon.textBytes += word.size() + 2;  // CR LF
    if (line % kLookupEvery != 0) continue;
    lexicon.narrowWords.push_back(word);
    // No ending ends in "q", so a word with "q" appended can never be in the list.
    lexicon.narrowWords.push_back(word + "q");  // absent
  }
  // Widening byte by byte is right here only because every generated word is ASCII.
  for (const std::string& word : lexicon.narrowWords) lexicon.wideWords.emplace_back(word.begin(), word.end());
}

const Lexicon& SharedLexicon() {
  // The lexicon is generated and packed once, on first use; the process id in the folder name
  // keeps runs at the same time apart.
  static const Lexicon lexicon = [] {
    Lexicon made;
    made.folder = bench::BenchFolder("tavelquin-bench-" + std::to_string(::getpid()));
    const std::vector<std::string> words = LatinLikeWords();
    Describe(words, made);
    bench::MakeLex(words, made.folder / "lexicon.lex", "WINDOWS-1252");
    const std::string archive = (made.folder / "lexicon.lex").string();
    made.archive.assign(archive.begin(), archive.end());
    return made;
  }();
  return lexicon;
}

std::size_t HeapInUse() {
  // Ordinary allocations plus blocks mapped on their own, so a large list allocated by mmap still
  // counts.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The decoder's unpacking of the archive alone, the baseline of open.
double DecodeSeconds(const Lexicon& lexicon) {
  unsigned char* text = nullptr;
  std::size_t size = 0;
  const auto start = std::chrono::steady_clock::now();
  if (LoadLexArchive(lexicon.archive.c_str(), "rb", 0, &text, &size) != LexLoaded) std::abort();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  platform::FreeLockedBlock(text);
  return Seconds(elapsed);
}

void BM_DecodeArchiveAlone(benchmark::State& state) {
  const Lexicon& lexicon = SharedLexicon();
  for (auto _ : state) {
    state.SetIterationTime(DecodeSeconds(lexicon));
  }
  state.counters["text_MB"] = static_cast<double>(lexicon.textBytes) / 1e6;
}

void BM_OpenLexicon(benchmark::State& state) {
  const Lexicon& lexicon = SharedLexicon();
  double decode = 0;
  double open = 0;
  std::size_t held = 0;
  for (auto _ : state) {
    // Decoding in the same loop makes the ratio compare runs made under the same machine load.
    decode += DecodeSeconds(lexicon);  // the baseline, in the same run
    const std::size_t before = HeapInUse();
    const auto start = std::chrono::steady_clock::now();
    auto* list = new lexdictionary(TypeMainLexicon);
    if (list->open(nullptr, lexicon.archive.c_str()) != ErrorNone) std::abort();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Measured before the delete, and only the last iteration's figure is reported.
    held = HeapInUse() - before;
    // Deleting the list each iteration lets the next open start from the same heap.
    delete list;
    open += Seconds(elapsed);
    state.SetIterationTime(Seconds(elapsed));
  }
  // For example, 600 ms of opens against 500 ms of decodes gives 1.2.
  state.counters["open_vs_decode"] = open / decode;
  state.counters["held_MB"] = static_cast<double>(held) / 1e6;
  state.counters["held_vs_text"] = static_cast<double>(held) / static_cast<double>(lexicon.textBytes);
}

lexdictionary& OpenedLexicon() {
  // Opened once and never freed, it is shared by BM_Find and BM_Findw so the lookups exclude the
  // open.
  static lexdictionary* list = [] {
    auto* opened = new lexdictionary(TypeMainLexicon);
    if (opened->open(nullptr, SharedLexicon().archive.c_str()) != ErrorNone) std::abort();
    return opened;
  }();
  return *list;
}

// Looks every word up once an iteration; reports lookups per second and the
// share found (half the words are absent).
template <typename Word, typename Find>
void RunLookups(benchmark::State& state, const std::vector<Word>& words, Find find) {
  // Summed over all iterations, then divided by all lookups, so the share stays near 0.5 however
  // many iterations run.
  std::uint32_t found = 0;
  for (auto _ : state) {
    for (const Word& word : words) found += find(word);
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
  state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations() * words.size());
}

void BM_Find(benchmark::State& state) {
  lexdictionary& list = OpenedLexicon();
  // Receives find's extra output; the benchmark ignores it.
  std::uint32_t out = 0;
  RunLookups(state, SharedLexicon().narrowWords, [&](const std::string& word) {
    return list.find(reinterpret_cast<const unsigned char*>(word.c_str()), &out, static_cast<std::uint16_t>(word.size()));
  });
}

void BM_Findw(benchmark::State& state) {
  lexdictionary& list = OpenedLexicon();
  std::uint32_t out = 0;
  RunLookups(state, SharedLexicon().wideWords, [&](const std::u16string& word) {
    return list.findw(word.c_str(), &out, static_cast<std::uint16_t>(word.size()));
  });
}

}  // namespace

// Five fixed iterations, each timed by hand, since one open already takes milliseconds.
BENCHMARK(BM_DecodeArchiveAlone)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLexicon)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find);
BENCHMARK(BM_Findw);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Removal errors are ignored so a failed cleanup does not throw at exit.
  std::error_code ignored;
  std::filesystem::remove_all(SharedLexicon().folder, ignored);
  return 0;
}
