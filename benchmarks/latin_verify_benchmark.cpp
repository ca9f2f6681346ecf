// Latin verification through SpellerCheck, as the host drives it, against a
// main lexicon of 1,000,000 lines; the baseline is the same text against a
// lexicon of the text's own vocabulary, so the ratio is the cost of the large
// lexicon. The lexicon, its word list and the text stay in the temporary
// folder tavelquin-latin-bench/, where a spellhost run under wine can use them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/speller_exports.h"

namespace {

constexpr std::size_t kLexiconLines = 1'000'000;
constexpr std::size_t kTextWords = 100'000;
constexpr std::size_t kUnknownEvery = 50;  // one misspelt word in so many
constexpr std::size_t kHostPiece = 511;    // the most one call takes

// Latin-like words, always the same.
std::vector<std::string> MakeWords() {
  static const char* const kOnsets[] = {"", "b", "c", "d", "f", "g", "l", "m", "n", "p", "qu",
                                        "r", "s", "t", "u", "st", "tr", "pr", "cr", "gr", "sc"};
  static const char* const kVowels[] = {"a", "e", "i", "o", "u", "ae", "au", "oe"};
  static const char* const kEndings[] = {"us", "um", "i", "o", "is", "ae", "am", "as", "ibus", "orum",
                                         "arum", "em", "es", "it", "unt", "ant", "ere", "are", "tur", "x"};
  std::mt19937 random(20240601);
  auto pick = [&random](const auto& table) { return table[random() % std::size(table)]; };
  std::set<std::string> words;
  while (words.size() < kLexiconLines) {
    std::string word;
    const std::size_t syllables = 1 + random() % 4;
    for (std::size_t i = 0; i < syllables; ++i) (word += pick(kOnsets)) += pick(kVowels);
    words.insert(word + pick(kEndings));
  }
  return {words.begin(), words.end()};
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
    std::string word = drawn[i];
    if (i % kUnknownEvery == kUnknownEvery - 1) word[word.size() / 2] = 'k';
    if (i % 12 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    if (i % 17 == 5) word += "que";
    text += word;
    text += i % 12 == 11 ? ".\n" : i % 5 == 4 ? ", " : " ";
  }
  return text;
}

std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "tavelquin-latin-bench"; }

void WriteLines(const std::filesystem::path& file, const auto& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
}

void MakeLex(const std::filesystem::path& list, const std::filesystem::path& lex) {
  const std::string command =
      "bash '" TAVELQUIN_SOURCE_DIR "/scripts/make-lex.sh' '" + list.string() + "' '" + lex.string() + "'";
  if (std::system(command.c_str()) != 0) std::abort();
}

spellsession* SessionWith(const std::filesystem::path& lex) {
  spellsession* session = nullptr;
  SpellerInitParams params{};
  if (SpellerInit(&session, &params) != ErrorNone) std::abort();
  const std::u16string path = lex.u16string();
  LexInput input{};
  input.path = path.c_str();
  input.lexType = LexTypeMain;
  input.language = LatinLanguageId;
  LexOutput output{};
  if (SpellerOpenLex(session, &input, &output) != ErrorNone) std::abort();
  return session;
}

struct Fixture {
  spellsession* large = nullptr;
  spellsession* vocabulary = nullptr;
  std::u16string text;
};

Fixture& Made() {
  static Fixture fixture = [] {
    std::filesystem::create_directories(Folder());
    const std::vector<std::string> words = MakeWords();
    const std::vector<std::string> drawn = TextWords(words);
    WriteLines(Folder() / "words.txt", words);
    WriteLines(Folder() / "vocabulary.txt", std::set<std::string>(drawn.begin(), drawn.end()));
    MakeLex(Folder() / "words.txt", Folder() / "LARGE.LEX");
    MakeLex(Folder() / "vocabulary.txt", Folder() / "VOCABULARY.LEX");
    const std::string text = MakeText(drawn);
    std::ofstream(Folder() / "text.txt", std::ios::binary) << text;
    Fixture made;
    made.large = SessionWith(Folder() / "LARGE.LEX");
    made.vocabulary = SessionWith(Folder() / "VOCABULARY.LEX");
    made.text.assign(text.begin(), text.end());  // ASCII
    return made;
  }();
  return fixture;
}

// The host's way: pieces of at most 511 units ending at a blank, each checked
// from the start and again after every unknown word.
std::size_t VerifyAsTheHost(spellsession* session, std::u16string_view text) {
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

void RunVerify(benchmark::State& state, spellsession* session) {
  std::size_t unknown = 0;
  for (auto _ : state) unknown = VerifyAsTheHost(session, Made().text);
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(kTextWords * state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(unknown) + " unknown words of " + std::to_string(kTextWords));
}

void BM_LatinVerify1MLineLexicon(benchmark::State& state) { RunVerify(state, Made().large); }
void BM_LatinVerifyVocabularyLexicon(benchmark::State& state) { RunVerify(state, Made().vocabulary); }

BENCHMARK(BM_LatinVerify1MLineLexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatinVerifyVocabularyLexicon)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
