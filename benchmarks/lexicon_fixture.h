#pragma once
// The benchmarks' lexicons: generated words, always the same for a shape,
// written one a line and packed by scripts/make-lex.sh.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf16.h"

namespace bench {

// Words of one to maxSyllables syllables (onset, vowel, and a coda when there
// are codas) followed by an ending.
template <typename Char>
struct WordShape {
  std::span<const Char* const> onsets;
  std::span<const Char* const> vowels;
  std::span<const Char* const> codas{};  // none: syllables end with the vowel
  std::span<const Char* const> endings;
  std::size_t maxSyllables = 4;
  std::mt19937::result_type seed = 20240601;
};

// `count` different words, sorted.
template <typename Char>
std::vector<std::basic_string<Char>> MakeWords(const WordShape<Char>& shape, std::size_t count) {
  std::mt19937 random(shape.seed);
  auto pick = [&random](std::span<const Char* const> table) { return table[random() % table.size()]; };
  std::set<std::basic_string<Char>> words;
  while (words.size() < count) {
    std::basic_string<Char> word;
    const std::size_t syllables = 1 + random() % shape.maxSyllables;
    for (std::size_t i = 0; i < syllables; ++i) {
      word += pick(shape.onsets);
      word += pick(shape.vowels);
      if (!shape.codas.empty()) word += pick(shape.codas);
    }
    words.insert(word + pick(shape.endings));
  }
  return {words.begin(), words.end()};
}

// The word with its middle letter replaced by one that no generated word holds.
template <typename String>
String Misspelt(String word, typename String::value_type letter) {
  word[word.size() / 2] = letter;
  return word;
}

// A misspelt word of the length, made from the first lexicon word of that
// length from the middle of the list on; the letter repeated if there is none.
template <typename String>
String MisspeltOfLength(const std::vector<String>& words, std::size_t length, typename String::value_type letter) {
  for (std::size_t i = words.size() / 2; i < words.size(); ++i)
    if (words[i].size() == length) return Misspelt(words[i], letter);
  return String(length, letter);
}

// A folder of the temporary folder, made if missing.
inline std::filesystem::path BenchFolder(std::string_view name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string_view Utf8(const std::string& word) { return word; }
inline std::string Utf8(const std::u16string& word) { return platform::ToUtf8(word); }

// One word a line, in UTF-8.
template <typename Words>
void WriteWordList(const std::filesystem::path& file, const Words& words) {
  std::ofstream out(file, std::ios::binary);
  for (const auto& word : words) out << Utf8(word) << '\n';
}

// Packs the words into a main lexicon, its lines in `encoding`; the word list
// stays beside it, named as the lexicon with the ending .txt.
template <typename Words>
void MakeLex(const Words& words, const std::filesystem::path& lex, std::string_view encoding) {
  const std::filesystem::path list = std::filesystem::path(lex).replace_extension(".txt");
  WriteWordList(list, words);
  const std::string command = "bash '" TAVELQUIN_SOURCE_DIR "/scripts/make-lex.sh' '" + list.string() + "' '" +
                              lex.string() + "' " + std::string(encoding);
  if (std::system(command.c_str()) != 0) std::abort();
}

}  // namespace bench
