// Latin verification and the main lexicon's open on a real Latin word list
// (scripts/latin-lexicons.sh makes it, at benchmark time, in the folder that
// TAVELQUIN_LATIN_LEXICONS names), at 100k, 1M and 5M random forms and the
// whole list, side by side in one run with Hunspell given the same forms with
// no affixes. Prints one table: verification of a clean text against
// Hunspell's spell() of the same words (in turn, pass by pass), open against
// the decoder's bare unpacking of the same archive (in turn, each in a child
// process), and the open's peak memory against the unpacked text.
#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchmarks/host_calls.h"
#include "engine/lex_archive.h"
#include "engine/lexdictionary.h"
#include "engine/utf8_to_utf16.h"
#include "platform/movable_memory.h"

namespace {

const char* const kSizes[] = {"100k", "1M", "5M", "full"};
constexpr std::size_t kTextWords = 200'000;
constexpr int kVerifyPasses = 10;
constexpr int kOpenRuns = 3;  // the least time of these counts

std::filesystem::path Lexicons() {
  const char* folder = std::getenv("TAVELQUIN_LATIN_LEXICONS");
  return folder ? folder : "";
}

std::filesystem::path FileOf(const std::string& size, const char* extension) {
  return Lexicons() / (size + extension);
}

struct Figures {
  std::size_t forms = 0;
  double textBytes = 0;
  double oursWordsPerSecond = 0;
  double hunspellWordsPerSecond = 0;
  double openSeconds = 1e9;
  double decodeSeconds = 1e9;
  double openPeakBytes = 0;
  double hunspellLoadSeconds = 0;
  double hunspellPeakBytes = 0;
  std::size_t oursUnknown = 0;
  std::size_t hunspellUnknown = 0;
};
std::map<std::string, Figures> figures;

// The words of a clean text drawn at random from the size's forms, as UTF-16
// text for SpellerCheck and as Windows-1252 words for Hunspell.
struct Text {
  std::string size;
  std::u16string text;
  std::vector<std::string> narrow;
};

// The lines with the given numbers, in the order of the numbers.
std::vector<std::string> PickLines(const std::filesystem::path& file, std::size_t skip,
                                   const std::vector<std::size_t>& numbers) {
  std::unordered_map<std::size_t, std::string> wanted;
  for (const std::size_t n : numbers) wanted.emplace(n, std::string());
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (std::size_t n = 0; std::getline(in, line); ++n) {
    if (n < skip) continue;
    const auto found = wanted.find(n - skip);
    if (found != wanted.end()) found->second = line;
  }
  std::vector<std::string> picked;
  for (const std::size_t n : numbers) picked.push_back(wanted[n]);
  return picked;
}

std::size_t CountLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

const Text& TextFor(const std::string& size) {
  static std::unique_ptr<Text> made;
  if (made && made->size == size) return *made;
  made.reset();
  auto text = std::make_unique<Text>();
  text->size = size;
  const std::size_t forms = CountLines(FileOf(size, ".txt"));
  figures[size].forms = forms;
  figures[size].textBytes = static_cast<double>(std::filesystem::file_size(FileOf(size, ".txt")) + forms);  // CR LF
  std::mt19937_64 random(1142);
  std::vector<std::size_t> numbers(kTextWords);
  for (std::size_t& n : numbers) n = random() % forms;
  for (const std::string& word : PickLines(FileOf(size, ".txt"), 0, numbers)) {
    std::vector<char16_t> units;
    AppendUtf8AsUtf16({reinterpret_cast<const unsigned char*>(word.data()), word.size()}, units);
    text->text.append(units.begin(), units.end());
    text->text += u' ';
  }
  text->narrow = PickLines(FileOf(size, ".dic"), 1, numbers);
  made = std::move(text);
  return *made;
}

// CPU time rather than wall time: the machines these run on are shared, and
// page faults count as the process's own system time.
double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds of one run of the work.
template <typename Work>
double CpuSecondsOf(Work work) {
  const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  work();
  return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

// A field of /proc/self/status in bytes.
double StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::string(field).size()) * 1024.0;
  }
  return 0;
}

struct Measured {
  double seconds = 0;
  double peakBytes = 0;
};

// Runs the work in a child process, so that its peak resident memory is its
// own: the time it took and how far the peak rose above the memory it began with.
template <typename Work>
Measured InChild(Work work) {
  int channel[2];
  if (pipe(channel) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
    const double before = StatusBytes("VmRSS:");
    const double start = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    work();
    Measured measured{CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start, StatusBytes("VmHWM:") - before};
    if (write(channel[1], &measured, sizeof measured) != sizeof measured) _exit(1);
    _exit(0);
  }
  Measured measured;
  close(channel[1]);
  const bool read = ::read(channel[0], &measured, sizeof measured) == sizeof measured;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || status != 0) std::abort();
  return measured;
}

std::u16string LexPath(const std::string& size) { return FileOf(size, ".LEX").u16string(); }

// The decoder's bare unpacking of the archive and the lexicon's open, in
// turn in each iteration; each in a child process of its own.
void BM_Open(benchmark::State& state, const std::string& size) {
  const std::u16string path = LexPath(size);
  Figures& f = figures[size];
  for (auto _ : state) {
    const Measured decode = InChild([&] {
      unsigned char* text = nullptr;
      std::size_t bytes = 0;
      if (LoadLexArchive(path.c_str(), "rb", 0, &text, &bytes) != LexLoaded) _exit(2);
    });
    const Measured open = InChild([&] {
      auto* list = new lexdictionary(TypeMainLexicon);
      if (list->open(nullptr, path.c_str()) != ErrorNone) _exit(2);
    });
    f.decodeSeconds = std::min(f.decodeSeconds, decode.seconds);
    f.openSeconds = std::min(f.openSeconds, open.seconds);
    f.openPeakBytes = std::max(f.openPeakBytes, open.peakBytes);
    state.SetIterationTime(open.seconds);
  }
  state.counters["open_vs_decode"] = f.openSeconds / f.decodeSeconds;
  state.counters["peak_MB"] = f.openPeakBytes / 1e6;
}

// Both checkers verify the same words in turn, each iteration one pass of
// each, so that a load that comes and goes on the machine weighs on both.
void BM_Verify(benchmark::State& state, const std::string& size) {
  const Text& text = TextFor(size);
  Figures& f = figures[size];
  const std::string aff = FileOf(size, ".aff").string();
  const std::string dic = FileOf(size, ".dic").string();
  const Measured load = InChild([&] { new Hunspell(aff.c_str(), dic.c_str()); });
  f.hunspellLoadSeconds = load.seconds;
  f.hunspellPeakBytes = load.peakBytes;
  Hunspell hunspell(aff.c_str(), dic.c_str());
  spellsession* session = bench::OpenSessionWithMainLexicon(FileOf(size, ".LEX"), LatinLanguageId);
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    ours += CpuSecondsOf([&] { f.oursUnknown = bench::VerifyAsTheHost(session, text.text); });
    theirs += CpuSecondsOf([&] {
      f.hunspellUnknown = 0;
      for (const std::string& word : text.narrow) f.hunspellUnknown += hunspell.spell(word) ? 0 : 1;
    });
  }
  SpellerTerminate(session, 0);
  const auto words = static_cast<double>(kTextWords * state.iterations());
  f.oursWordsPerSecond = words / ours;
  f.hunspellWordsPerSecond = words / theirs;
  state.counters["ours_words_per_cpu_s"] = f.oursWordsPerSecond;
  state.counters["hunspell_words_per_cpu_s"] = f.hunspellWordsPerSecond;
}

void PrintTable() {
  std::printf("\n| forms | verification, words/s: ours | Hunspell | ratio | open: ours | bare decode | ratio "
              "| peak memory: ours | unpacked text | ratio |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const auto& [size, f] : figures) {
    (void)size;
    std::printf("| %.1fM | %.2fM | %.2fM | %.2f | %.0f ms | %.0f ms | %.2f | %.0f MB | %.0f MB | %.2f |\n",
                static_cast<double>(f.forms) / 1e6, f.oursWordsPerSecond / 1e6, f.hunspellWordsPerSecond / 1e6,
                f.oursWordsPerSecond / f.hunspellWordsPerSecond, f.openSeconds * 1e3, f.decodeSeconds * 1e3,
                f.openSeconds / f.decodeSeconds, f.openPeakBytes / 1e6, f.textBytes / 1e6,
                f.openPeakBytes / f.textBytes);
  }
  std::printf("\nUnknown words of the clean texts (ours / Hunspell), and Hunspell's own load:\n");
  for (const auto& [size, f] : figures) {
    std::printf("  %s: %zu / %zu of %zu; Hunspell load %.0f ms, peak %.0f MB\n", size.c_str(), f.oursUnknown,
                f.hunspellUnknown, kTextWords, f.hunspellLoadSeconds * 1e3, f.hunspellPeakBytes / 1e6);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int sizes = 0;
  for (const char* size : kSizes) {
    const std::string name = size;
    if (Lexicons().empty() || !std::filesystem::exists(FileOf(name, ".LEX"))) continue;
    ++sizes;
    benchmark::RegisterBenchmark(("BM_Open/" + name).c_str(), BM_Open, name)
        ->UseManualTime()->Iterations(kOpenRuns)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Verify/" + name).c_str(), BM_Verify, name)
        ->Iterations(kVerifyPasses)->Unit(benchmark::kMillisecond);
  }
  if (sizes == 0) {
    std::printf("no Latin word list: scripts/latin-lexicons.sh makes it (make bench runs it)\n");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
