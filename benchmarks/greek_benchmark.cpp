// The Greek checker against a main lexicon of 300,000 Greek-like lines:
// verification throughput on a running text, and the whole suggestion
// enumeration for a word of 10 letters, with the same enumeration against the
// session lists alone as the baseline (the cost of the edits without a lexicon).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "benchmarks/host_calls.h"
#include "benchmarks/lexicon_fixture.h"
#include "platform/utf16.h"

namespace {

constexpr std::size_t kLexiconLines = 300'000;
constexpr std::size_t kTextWords = 20'000;
constexpr std::size_t kUnknownEvery = 25;  // one misspelt word in so many
constexpr char16_t kForeignLetter = u'ξ';  // in no generated word

// Greek-like words in the oxia forms a lexicon holds.
std::vector<std::u16string> MakeWords() {
  static const char16_t* const kOnsets[] = {u"", u"λ", u"γ", u"τ", u"κ", u"ν", u"μ", u"π", u"σ", u"ρ",
                                            u"θ", u"δ", u"φ", u"χ", u"στ", u"πρ", u"ἀ", u"ἐ", u"ὁ", u"ἡ"};
  static const char16_t* const kVowels[] = {u"α", u"ε", u"ο", u"ι", u"η", u"ω", u"ου", u"αι", u"ει",
                                            u"\u1F71", u"\u1F73", u"\u1F79", u"\u1F75", u"\u1F77", u"ῶ"};
  static const char16_t* const kEndings[] = {u"ος", u"ον", u"ης", u"ων", u"αι", u"οις", u"ας", u"ει", u"ειν"};
  return bench::MakeWords<char16_t>({.onsets = kOnsets, .vowels = kVowels, .endings = kEndings}, kLexiconLines);
}

const bench::LexiconSessions<std::u16string>& Lexicon() {
  static const auto sessions = bench::OpenLexiconSessions(
      MakeWords(), bench::BenchFolder("tavelquin-greek-bench") / "GREEK.LEX", "UTF-8", GreekLanguageId);
  return sessions;
}

// Lexicon words, every kUnknownEvery-th of them misspelt, separated by blanks.
std::u16string MakeText(const std::vector<std::u16string>& words) {
  std::mt19937 random(7);
  std::u16string text;
  for (std::size_t i = 0; i < kTextWords; ++i) {
    const std::u16string& word = words[random() % words.size()];
    text += (i % kUnknownEvery == kUnknownEvery - 1 ? bench::Misspelt(word, kForeignLetter) : word) + u' ';
  }
  return text;
}

void BM_GreekVerifyText(benchmark::State& state) {
  const std::u16string text = MakeText(Lexicon().words);
  bench::VerifyEveryIteration(state, Lexicon().withLexicon, text, kTextWords);
}

void RunEnumeration(benchmark::State& state, spellsession* session) {
  const std::u16string word =
      bench::MisspeltOfLength(Lexicon().words, static_cast<std::size_t>(state.range(0)), kForeignLetter);
  CheckInput input{};
  input.text = word.c_str();
  input.length = word.size();
  const std::uint32_t found = bench::SuggestEveryIteration(
      state, [&](CheckResult& result) { SpellerCheck(session, CommandSuggest, &input, &result); });
  state.SetLabel(platform::ToUtf8(word) + ": " + std::to_string(found) + " suggestions");
}

void BM_GreekSuggest300kLineLexicon(benchmark::State& state) { RunEnumeration(state, Lexicon().withLexicon); }
void BM_GreekSuggestSessionListsOnly(benchmark::State& state) { RunEnumeration(state, Lexicon().withoutLexicon); }

BENCHMARK(BM_GreekVerifyText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreekSuggest300kLineLexicon)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GreekSuggestSessionListsOnly)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
