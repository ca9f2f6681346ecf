/*
 * Splits a UTF-16 text into runs of Greek word characters, noting each run's line and column, and
 * passes each run alone to the hyphenator's Check with a mark array of one 32-bit entry per unit.
 * A word with at least one marked unit is printed with a hyphen after each marked unit, and a word
 * whose Check returns nonzero is printed with that result. HyphenateFile drives this over a file
 * read as UTF-8 and needs an id from a successful Init. PrintHyphenatorVersion only reports the
 * Version record.
 */
#include "hyphenation.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console_text.h"
#include "spell-gr/greek_word_chars.h"

namespace {

// One maximal run of Greek word characters; text views the caller's buffer, so that buffer must
// outlive the word.
struct GreekWord {
  std::size_t line;    // from 1
  std::size_t column;  // of the word's first unit, from 1
  std::u16string_view text;
};

// What one Check call gave back: its result code and one break mark per unit of the word.
struct Marks {
  std::uint32_t result;
  std::vector<std::uint32_t> breakMarks;
};

std::vector<GreekWord> GreekWordsOf(std::u16string_view text) {
  std::vector<GreekWord> words;
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Newlines are counted only here, among non-word units, and the unit after a newline is column
    // 1: a word at index 7 after a newline at index 4 gets column 7 - 5 + 1 = 3.
    if (!IsGreekWordChar(text[i])) {
      if (text[i] == u'\n') {
        ++line;
        lineStart = i + 1;
      }
      ++i;
      continue;
    }
    // Each run holds at least one unit, so no word is empty.
    std::size_t end = i;
    while (end < text.size() && IsGreekWordChar(text[end])) ++end;
    words.push_back({line, i - lineStart + 1, text.substr(i, end - i)});
    i = end;
  }
  return words;
}

Marks MarksOf(const HyphenatorLibrary& library, HyphenatorId id, std::u16string_view word) {
  // The word view is not zero-ended, so this copy supplies the zero-ended string that Check reads.
  const std::u16string zeroEnded(word);
  Marks marks{0, std::vector<std::uint32_t>(word.size())};
  std::vector<std::uint32_t> secondMarks(word.size());
  const HyphenatorCheckInput input{zeroEnded.c_str()};
  // The capacity is given in bytes, four per unit of the word: a 5-unit word passes 20.
  HyphenatorCheckResult result{marks.breakMarks.data(), secondMarks.data(),
                               static_cast<std::uint32_t>(word.size() * sizeof(std::uint32_t))};
  marks.result = library.Check(id, &input, &result);
  return marks;
}

std::u16string WithHyphens(std::u16string_view word, const std::vector<std::uint32_t>& breakMarks) {
  std::u16string marked;
  for (std::size_t i = 0; i < word.size(); ++i) {
    marked += word[i];
    // A hyphen follows each marked unit: a mark at index 1 of a four-unit word gives two units, a
    // hyphen, then two units.
    if (breakMarks[i] == kBreakMark) marked += u'-';
  }
  return marked;
}

bool HasBreak(const std::vector<std::uint32_t>& breakMarks) {
  for (const std::uint32_t mark : breakMarks)
    if (mark == kBreakMark) return true;
  return false;
}

std::string Place(const GreekWord& word) { return std::to_string(word.line) + ":" + std::to_string(word.column); }

// Prints the word when the hyphenator breaks it or fails; true when it breaks it.
bool PrintBreaks(const HyphenatorLibrary& library, HyphenatorId id, const GreekWord& word) {
  const Marks marks = MarksOf(library, id, word.text);
  // A failed word is printed with its result but never counted as broken.
  if (marks.result != 0) {
    PrintLine("hyphenate " + Place(word) + " " + ToUtf8(word.text) + ": result " + std::to_string(marks.result));
    return false;
  }
  if (!HasBreak(marks.breakMarks)) return false;
  PrintLine("breaks " + Place(word) + " " + ToUtf8(WithHyphens(word.text, marks.breakMarks)));
  return true;
}

}  // namespace

void PrintHyphenatorVersion(const HyphenatorLibrary& library) {
  HyphenatorVersionInfo info{};
  const std::uint32_t result = library.Version(&info);
  std::string line = "version: result " + std::to_string(result) + ", ";
  // info starts zeroed, so a vendor text that Version leaves unset prints as empty.
  line += ToUtf8(info.vendorText ? info.vendorText : u"");
  // Only the top eight bits of apiVersion are printed as the API number.
  line += ", api " + std::to_string(info.apiVersion >> 24) + ", numbers";
  // The fourth number is the host's own.
  for (std::size_t i = 0; i < std::size(kHyphenatorVendorNumbers); ++i)
    line += ' ' + std::to_string(info.vendorNumbers[i]);
  PrintLine(line);
}

bool HyphenateFile(const HyphenatorLibrary& library, HyphenatorId id, const wchar_t* path) {
  const std::string name = ToUtf8(FromWide(path));
  const auto text = ReadUtf8File(path);
  // An unreadable file is the only case that returns false; words whose Check fails still let the
  // run succeed.
  if (!text) {
    PrintLine("cannot read " + name + " as UTF-8");
    return false;
  }
  const std::vector<GreekWord> words = GreekWordsOf(*text);
  std::size_t broken = 0;
  for (const GreekWord& word : words)
    if (PrintBreaks(library, id, word)) ++broken;
  PrintLine("hyphenated " + name + ": " + std::to_string(words.size()) + " Greek words, " + std::to_string(broken) +
            " with breaks");
  return true;
}
