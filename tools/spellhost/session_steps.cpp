/*
 * Turns the speller steps of a command line into Step records and runs them in order against one
 * session. ParseSteps matches each option against kOptions, which says whether it reads a number,
 * a path or word, or both, and in that order. RunSteps keeps state from step to step: the language
 * for lexicons opened later and the suggestion shape used by each later verification. Each step
 * prints its result code; only an unreadable text stops the run.
 */
#include "session_steps.h"

#include <cwchar>
#include <string_view>

#include "console_text.h"
#include "verify_text.h"

namespace {

// How one option reads its arguments: the number first, then the text, as in --add ID WORD.
struct OptionShape {
  std::wstring_view name;
  StepKind kind;
  bool takesNumber;
  bool takesText;
  std::uint32_t fixedNumber;  // for the two open shorthands
};

// --main and --user carry their lexicon kind as fixedNumber; --lex reads it from the command line
// instead.
constexpr OptionShape kOptions[] = {
    {L"--version", StepKind::Version, false, false, 0},
    {L"--language", StepKind::Language, true, false, 0},
    {L"--main", StepKind::OpenLexicon, false, true, LexTypeMain},
    {L"--user", StepKind::OpenLexicon, false, true, LexTypeUser},
    {L"--lex", StepKind::OpenLexicon, true, true, 0},
    {L"--options", StepKind::Options, true, false, 0},
    {L"--suggest", StepKind::Suggest, true, false, 0},
    {L"--items", StepKind::SuggestItems, true, false, 0},
    {L"--more", StepKind::SuggestMore, false, false, 0},
    {L"--verify", StepKind::Verify, false, true, 0},
    {L"--add", StepKind::Add, true, true, 0},
    {L"--delete", StepKind::Delete, true, true, 0},
    {L"--size", StepKind::Size, true, false, 0},
};

// Base 0 reads 0x10 as 16 and 010 as 8; an empty string or any trailing character gives nullopt.
std::optional<std::uint32_t> ParseNumber(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text, &end, 0);
  if (end == text || *end != 0) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::string Result(std::uint32_t result) { return ": result " + std::to_string(result); }

std::string Narrow(const std::wstring& text) { return ToUtf8(FromWide(text)); }

// info starts zeroed, so a missing vendor text prints as empty; only the top eight bits of
// apiVersion are shown, followed by every vendor number.
void PrintVersion(const SpellerLibrary& library) {
  SpellerVersionInfo info{};
  const std::uint32_t result = library.Version(&info);
  std::string line = "version" + Result(result);
  line += ", ";
  line += ToUtf8(info.vendorText ? info.vendorText : u"");
  line += ", api ";
  line += std::to_string(info.apiVersion >> 24);
  line += ", numbers";
  for (std::uint32_t number : info.vendorNumbers) {
    line += ' ';
    line += std::to_string(number);
  }
  PrintLine(line);
}

void OpenLexicon(const SpellerLibrary& library, spellsession* session, const Step& step, std::uint16_t language) {
  // path must outlive the OpenLex call, because input.path points into it.
  const std::u16string path = FromWide(step.text);
  LexInput input{};
  input.path = path.c_str();
  input.lexType = step.number;
  input.language = language;
  // output starts zeroed, so any field the speller does not set prints as 0.
  LexOutput output{};
  const std::uint32_t result = library.OpenLex(session, &input, &output);
  PrintLine("open " + std::to_string(step.number) + " " + Narrow(step.text) + Result(result) + ", lexId " +
            std::to_string(output.lexId) + ", read-only " + std::to_string(output.readOnly) + ", language " +
            std::to_string(output.language));
}

bool Verify(const SpellerLibrary& library, spellsession* session, const Step& step, const VerifyRequest& request) {
  const auto text = ReadUtf8File(step.text.c_str());
  if (!text) {
    PrintLine("cannot read " + Narrow(step.text) + " as UTF-8");
    return false;
  }
  const std::size_t unknown = VerifyText(library, session, *text, request);
  PrintLine("verified " + Narrow(step.text) + ": " + std::to_string(unknown) + " unknown words");
  return true;
}

void Edit(const SpellerLibrary& library, spellsession* session, const Step& step) {
  const std::u16string word = FromWide(step.text);
  const bool add = step.kind == StepKind::Add;
  const std::uint32_t result =
      add ? library.AddUdr(session, step.number, word.c_str()) : library.DelUdr(session, step.number, word.c_str());
  PrintLine(std::string(add ? "add " : "delete ") + std::to_string(step.number) + " " + ToUtf8(word) +
            Result(result));
}

void PrintSize(const SpellerLibrary& library, spellsession* session, const Step& step) {
  std::uint32_t count = 0;
  const std::uint32_t result = library.GetSizeUdr(session, step.number, &count);
  PrintLine("size " + std::to_string(step.number) + Result(result) + ", " + std::to_string(count) + " entries");
}

// --suggest asks for suggestions; --items and --more shape them, before or after it.
void TakeSuggestStep(const Step& step, SuggestRequest& shape, VerifyRequest& request) {
  if (step.kind == StepKind::Suggest) shape.bufferCapacity = step.number;
  if (step.kind == StepKind::SuggestItems) shape.itemCapacity = step.number;
  if (step.kind == StepKind::SuggestMore) shape.rounds = SuggestRounds::UntilDone;
  // --items or --more given before --suggest only shape the pending request, and --suggest turns
  // it on; later shaping steps update it as well. So --items 4 --suggest 100 --more ends with 100
  // units, 4 items and rounds until done, while --more without any --suggest asks for nothing.
  if (step.kind == StepKind::Suggest || request.suggest) request.suggest = shape;
}

}  // namespace

std::optional<std::vector<Step>> ParseSteps(int argc, wchar_t** argv, int first) {
  std::vector<Step> steps;
  for (int i = first; i < argc;) {
    const OptionShape* shape = nullptr;
    for (const OptionShape& option : kOptions)
      if (option.name == argv[i]) shape = &option;
    if (shape == nullptr) return std::nullopt;
    const int needed = (shape->takesNumber ? 1 : 0) + (shape->takesText ? 1 : 0);
    // The arguments are checked before they are read: --lex 2 as the last two arguments needs two
    // more, i + 2 >= argc, so the line is rejected.
    if (i + needed >= argc) return std::nullopt;
    // fixedNumber is the step's number unless the option reads its own.
    Step step{shape->kind, shape->fixedNumber, {}};
    ++i;
    if (shape->takesNumber) {
      const auto number = ParseNumber(argv[i++]);
      if (!number) return std::nullopt;
      step.number = *number;
    }
    if (shape->takesText) step.text = argv[i++];
    steps.push_back(std::move(step));
  }
  return steps;
}

bool RunSteps(const SpellerLibrary& library, spellsession* session, const std::vector<Step>& steps) {
  // Lexicons opened before any --language step use LatinLanguageId.
  std::uint16_t language = LatinLanguageId;
  // request and suggestShape live across all steps, so suggestion steps affect only the
  // verifications after them.
  VerifyRequest request;
  SuggestRequest suggestShape;
  for (const Step& step : steps) {
    switch (step.kind) {
      case StepKind::Version: PrintVersion(library); break;
      case StepKind::Language: language = static_cast<std::uint16_t>(step.number); break;
      case StepKind::OpenLexicon: OpenLexicon(library, session, step, language); break;
      case StepKind::Options:
        PrintLine("options " + std::to_string(step.number) + Result(library.SetOptions(session, 0, step.number)));
        break;
      case StepKind::Suggest:
      case StepKind::SuggestItems:
      case StepKind::SuggestMore: TakeSuggestStep(step, suggestShape, request); break;
      case StepKind::Verify:
        // An unreadable text ends the run, and later steps are skipped.
        if (!Verify(library, session, step, request)) return false;
        break;
      case StepKind::Add:
      case StepKind::Delete: Edit(library, session, step); break;
      case StepKind::Size: PrintSize(library, session, step); break;
    }
  }
  return true;
}
