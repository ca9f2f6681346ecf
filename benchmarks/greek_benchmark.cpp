// The Greek checker against a main lexicon of 300,000 Greek-like lines:
// verification throughput on a running text, and the whole suggestion
// enumeration for a word of 10 letters, with the same enumeration against the
// session lists alone as the baseline (the cost of the edits without a lexicon).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/speller_exports.h"
#include "platform/utf16.h"

namespace {

constexpr std::size_t kLexiconLines = 300'000;
constexpr std::size_t kTextWords = 20'000;
constexpr std::size_t kUnknownEvery = 25;  // one misspelt word in so many
constexpr std::size_t kHostPiece = 511;    // the most the host passes in one call

// Greek-like words in the oxia forms a lexicon holds, always the same.
std::vector<std::u16string> MakeWords() {
  static const char16_t* const kOnsets[] = {u"", u"λ", u"γ", u"τ", u"κ", u"ν", u"μ", u"π", u"σ", u"ρ",
                                            u"θ", u"δ", u"φ", u"χ", u"στ", u"πρ", u"ἀ", u"ἐ", u"ὁ", u"ἡ"};
  static const char16_t* const kVowels[] = {u"α", u"ε", u"ο", u"ι", u"η", u"ω", u"ου", u"αι", u"ει",
                                            u"\u1F71", u"\u1F73", u"\u1F79", u"\u1F75", u"\u1F77", u"ῶ"};
  static const char16_t* const kEndings[] = {u"ος", u"ον", u"ης", u"ων", u"αι", u"οις", u"ας", u"ει", u"ειν"};
  std::mt19937 random(20240601);
  auto pick = [&random](const auto& table) { return table[random() % std::size(table)]; };
  std::set<std::u16string> words;
  while (words.size() < kLexiconLines) {
    std::u16string word;
    const std::size_t syllables = 1 + random() % 4;
    for (std::size_t i = 0; i < syllables; ++i) word += std::u16string(pick(kOnsets)) + pick(kVowels);
    words.insert(word + pick(kEndings));
  }
  return {words.begin(), words.end()};
}

struct Fixture {
  spellsession* withLexicon = nullptr;
  spellsession* withoutLexicon = nullptr;
  std::vector<std::u16string> words;
};

spellsession* OpenSession() {
  spellsession* session = nullptr;
  if (SpellerInit(&session, nullptr) != ErrorNone) std::abort();
  return session;
}

void OpenMainLexicon(spellsession* session, const std::filesystem::path& lex) {
  const std::u16string path = lex.u16string();
  LexInput input{};
  input.path = path.c_str();
  input.lexType = LexTypeMain;
  input.language = GreekLanguageId;
  LexOutput output{};
  if (SpellerOpenLex(session, &input, &output) != ErrorNone) std::abort();
}

Fixture& Lexicon() {
  static Fixture fixture = [] {
    Fixture made;
    made.words = MakeWords();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavelquin-greek-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path list = folder / "words.txt";
    const std::filesystem::path lex = folder / "GREEK.LEX";
    {
      std::ofstream out(list, std::ios::binary);
      for (const std::u16string& word : made.words) out << platform::ToUtf8(word) << '\n';
    }
    const std::string command = "bash '" TAVELQUIN_SOURCE_DIR "/scripts/make-lex.sh' '" + list.string() + "' '" +
                                lex.string() + "' UTF-8";
    if (std::system(command.c_str()) != 0) std::abort();
    made.withLexicon = OpenSession();
    made.withoutLexicon = OpenSession();
    OpenMainLexicon(made.withLexicon, lex);
    return made;
  }();
  return fixture;
}

// A lexicon word with one letter replaced by ξ, which no generated word holds.
std::u16string Misspelled(const std::u16string& word) {
  std::u16string wrong = word;
  wrong[wrong.size() / 2] = u'ξ';
  return wrong;
}

// Lexicon words, every kUnknownEvery-th of them misspelt, separated by blanks.
std::u16string MakeText(const std::vector<std::u16string>& words) {
  std::mt19937 random(7);
  std::u16string text;
  for (std::size_t i = 0; i < kTextWords; ++i) {
    const std::u16string& word = words[random() % words.size()];
    text += (i % kUnknownEvery == kUnknownEvery - 1 ? Misspelled(word) : word) + u' ';
  }
  return text;
}

// Verifies the whole text as the host does: a piece of at most 511 units per
// call, and after an unknown word the rest of the piece from its end.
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

void BM_GreekVerifyText(benchmark::State& state) {
  const std::u16string text = MakeText(Lexicon().words);
  std::size_t unknown = 0;
  for (auto _ : state) unknown = VerifyAsTheHost(Lexicon().withLexicon, text);
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(kTextWords * state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(unknown) + " unknown words of " + std::to_string(kTextWords));
}

std::u16string WordOfLength(const std::vector<std::u16string>& words, std::size_t length) {
  for (std::size_t i = words.size() / 2; i < words.size(); ++i)
    if (words[i].size() == length) return Misspelled(words[i]);
  return std::u16string(length, u'ξ');
}

void RunEnumeration(benchmark::State& state, spellsession* session) {
  const std::u16string word = WordOfLength(Lexicon().words, static_cast<std::size_t>(state.range(0)));
  std::vector<char16_t> buffer(0xFFFF);
  std::vector<SuggestionItem> items(4096);
  CheckInput input{};
  input.text = word.c_str();
  input.length = word.size();
  std::uint32_t found = 0;
  for (auto _ : state) {
    CheckResult result{};
    result.suggestions = buffer.data();
    result.items = items.data();
    result.bufferCapacity = static_cast<std::uint32_t>(buffer.size());
    result.itemCapacity = static_cast<std::uint32_t>(items.size());
    SpellerCheck(session, CommandSuggest, &input, &result);
    found = result.itemCount;
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(platform::ToUtf8(word) + ": " + std::to_string(found) + " suggestions");
}

void BM_GreekSuggest300kLineLexicon(benchmark::State& state) { RunEnumeration(state, Lexicon().withLexicon); }
void BM_GreekSuggestSessionListsOnly(benchmark::State& state) { RunEnumeration(state, Lexicon().withoutLexicon); }

BENCHMARK(BM_GreekVerifyText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreekSuggest300kLineLexicon)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GreekSuggestSessionListsOnly)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
