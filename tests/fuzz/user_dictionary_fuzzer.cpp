// Arbitrary bytes as a user dictionary file. The reader hands on exactly the
// lines a plain split of the bytes in memory finds; both loaders hold what
// those lines make; getlist fills no more than the host's buffer, which is
// allocated at exactly its capacity. A file that cannot be read whole (no
// mark, or reads failing) is refused and stays byte for byte as it was;
// otherwise the session removes one word and adds one, and close writes the
// file's words with those edits in set order, then every line that holds no
// word as it stood: no line of the file is lost but the removed word's. A
// second load holds each written word normalised once more. (The normaliser
// is not idempotent: a psili that ended a line only because a soft hyphen
// followed it is dropped by the second pass.)
//
// The first three bytes steer the run, the rest is the file:
//   0: bit 0 passes the path as the alternative path; bits 1 and 2 both set
//      move the file's content to straddle the reader's 16 KiB chunk boundary,
//      bits 3-7 by how many bytes; bit 1 alone makes reads of the file fail
//      after 97 times byte 2 bytes.
//   1: getlist's bufferCapacity (from 0xF0 on, capacities near 65535).
//   2: getlist's start, and the index of the word the session removes.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/dicdictionary.h"
#include "engine/user_dictionary_file.h"
#include "engine/word_forms.h"
#include "platform/native/read_faults.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// The lists' own set type, so that sets compare with theirs.
using Words = std::remove_cvref_t<decltype(dictionary::wordSet)>;

constexpr std::size_t kReaderChunkBytes = 16384;
constexpr std::uint32_t kMaxListingUnits = 0xFFFF;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "user_dictionary_fuzzer: %s\n", what);
  std::abort();
}

std::string NativePath(const std::u16string& path) { return std::string(path.begin(), path.end()); }

const std::u16string& DictionaryPath() {
  static const std::u16string path = [] {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const std::string made = std::string(folder) + "/tavelquin-udic-fuzz-" + std::to_string(getpid()) + ".dic";
    return std::u16string(made.begin(), made.end());
  }();
  return path;
}

void RemoveDictionaryFile() { std::remove(NativePath(DictionaryPath()).c_str()); }

bool WriteFile(const std::u16string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

Bytes ReadFile(const std::u16string& path) {
  Bytes bytes;
  std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
  Require(file != nullptr, "the file close wrote cannot be read");
  std::uint8_t chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return bytes;
}

// The file format's rules applied to the whole content at once: each line as
// it stands, its LF included.
std::vector<std::u16string> SplitLines(const Bytes& bytes) {
  std::vector<std::u16string> lines;
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE) return lines;
  std::u16string line;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    line.push_back(unit);
    if (unit == u'\n') lines.push_back(std::exchange(line, {}));
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The line's word by the format's rules: without its LF and one CR, at most
// 511 units and no zero unit.
std::optional<std::u16string> WordOf(std::u16string line) {
  if (!line.empty() && line.back() == u'\n') line.pop_back();
  if (!line.empty() && line.back() == u'\r') line.pop_back();
  if (line.size() > kMaxUserFileLine || line.find(u'\0') != std::u16string::npos) return std::nullopt;
  return line;
}

// One overlong line (skipped whole) ahead of the fuzzed content, so that the
// content meets the reader's chunk boundary `shift` bytes after its start.
Bytes StraddleChunkBoundary(const std::uint8_t* content, std::size_t size, std::size_t shift) {
  static const Bytes filler = [] {
    Bytes bytes(kReaderChunkBytes, 0);
    bytes[0] = 0xFF;
    bytes[1] = 0xFE;
    for (std::size_t i = 2; i < bytes.size(); i += 2) bytes[i] = 'p';
    return bytes;
  }();
  const std::size_t prefix = kReaderChunkBytes - shift;
  Bytes file(filler.begin(), filler.begin() + static_cast<std::ptrdiff_t>(prefix));
  const std::size_t lineFeed = (prefix & ~std::size_t{1}) - 2;
  file[lineFeed] = '\n';
  if (prefix % 2) file[prefix - 1] = 0;
  file.insert(file.end(), content, content + size);
  return file;
}

Words Normalised(const std::vector<std::u16string>& lines) {
  Words words;
  for (const std::u16string& line : lines) {
    const auto word = WordOf(line);
    if (!word) continue;
    const auto stored = WideForm(std::u16string_view(*word));
    Require(stored.has_value(), "a line of at most 511 units has no wide form");
    words.insert(*stored);
  }
  return words;
}

Words NonEmpty(const std::vector<std::u16string>& lines) {
  Words words;
  for (const std::u16string& line : lines)
    if (const auto word = WordOf(line); word && !word->empty()) words.insert(*word);
  return words;
}

std::vector<std::u16string> KeptLines(const std::vector<std::u16string>& lines) {
  std::vector<std::u16string> kept;
  for (const std::u16string& line : lines)
    if (!WordOf(line)) kept.push_back(line);
  return kept;
}

void CheckLookups(dicdictionary& list) {
  std::size_t tried = 0;
  for (const std::u16string& word : list.wordSet) {
    if (++tried > 8) break;
    std::uint32_t out = 0;
    Require(list.findw(word.c_str(), &out, static_cast<std::uint16_t>(word.size())) == 1, "findw misses a word");
    const std::u16string absent = word + u'\xFFFF';
    if (!list.wordSet.contains(absent))
      Require(list.findw(absent.c_str(), &out, 0) == 0, "findw finds a word not in the list");
    std::string narrow;
    for (char16_t unit : word)
      if (unit <= 0xFF) narrow += static_cast<char>(unit);
    if (narrow.size() == word.size())
      Require(list.find(reinterpret_cast<const unsigned char*>(narrow.c_str()), &out, 0) == 1,
              "find misses a word of single bytes");
  }
}

// The host's buffer holds exactly `capacity` units, so ASan reports any unit
// written beyond it.
void CheckListing(dicdictionary& list, std::uint32_t capacity, std::uint32_t start) {
  auto buffer = std::make_unique<char16_t[]>(capacity);
  CheckResult result{};
  result.suggestions = buffer.get();
  result.bufferCapacity = capacity;
  Require(list.getlist(start, &result) == 0, "getlist does not return 0");

  const std::uint32_t room = std::min(capacity, kMaxListingUnits);
  std::u16string expected;
  std::uint32_t count = 0;
  auto word = list.wordSet.begin();
  for (std::uint32_t i = 0; i < start && word != list.wordSet.end(); ++i) ++word;
  for (; word != list.wordSet.end() && room - expected.size() > word->size(); ++word, ++count) {
    expected += *word;
    expected += u'\0';
  }
  Require(result.charsUsed == expected.size() && result.itemCount == count, "getlist counts differ");
  Require(std::u16string_view(buffer.get(), result.charsUsed) == expected, "getlist lists other words");
}

// The session's edits: the start-th word removed (when there is one), and a
// word of its own added. With no other session on the file, the write-back
// must hold exactly the list's words then.
Words Edit(dicdictionary& list, std::uint32_t start) {
  if (start < list.wordSet.size()) {
    const std::u16string removed = *std::next(list.wordSet.begin(), start);
    list.remove(removed.c_str());
  }
  list.addw(u"sessionword");
  Require(list.wordSet.contains(u"sessionword"), "addw does not add the word");
  return list.wordSet;
}

void CheckWriteBack(dicdictionary& list, const std::u16string& path, const Words& words,
                    const std::vector<std::u16string>& kept) {
  Require(list.close(0) == 0, "close cannot write an existing file back");
  Require(list.typeWord == TypeClosed, "close leaves the list open");

  const Bytes bytes = ReadFile(path);
  Require(bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE, "the file close wrote has no mark");
  const std::vector<std::u16string> lines = SplitLines(bytes);
  Require(lines.size() == words.size() + kept.size(), "the file close wrote has other lines than words and kept lines");
  auto line = lines.begin();
  for (const std::u16string& word : words)
    Require(*line++ == word + u"\r\n", "the file close wrote does not hold the words in set order");
  for (const std::u16string& original : kept) {
    const bool ended = original.ends_with(u'\n');
    const std::u16string expected = ended ? original : original + (original.ends_with(u'\r') ? u"\n" : u"\r\n");
    Require(*line++ == expected, "a line that holds no word is not kept as it stood");
  }

  dicdictionary reread(TypeUserLexicon);
  Require(reread.openunicode(path.c_str(), nullptr) == 0, "the file close wrote is refused");
  Require(reread.wordSet == Normalised(lines), "the words close wrote read back as another set");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t flags = data[0];
  const std::uint32_t capacity = data[1] < 0xF0 ? data[1] : kMaxListingUnits - 8 + (data[1] - 0xF0);
  const std::uint32_t start = data[2];
  const bool straddle = (flags & 6) == 6;
  const Bytes file = straddle ? StraddleChunkBoundary(data + 3, size - 3, flags >> 3) : Bytes(data + 3, data + size);

  const std::u16string& path = DictionaryPath();
  // Registered after the path exists, so that it runs before the path goes.
  [[maybe_unused]] static const int removedAtExit = std::atexit(RemoveDictionaryFile);
  if (!WriteFile(path, file)) return 0;
  const std::vector<std::u16string> lines = SplitLines(file);

  std::vector<std::u16string> read;
  const UserFileRead status = ReadUserDictionaryFile(path.c_str(), [&](std::u16string_view line) {
    read.emplace_back(line);
  });
  const bool marked = file.size() >= 2 && file[0] == 0xFF && file[1] == 0xFE;
  const UserFileRead expectedStatus =
      file.empty() ? UserFileRead::Empty : marked ? UserFileRead::Read : UserFileRead::NoMark;
  Require(status == expectedStatus, "the status does not match the mark");
  Require(read == lines, "the reader hands on other lines than the file holds");

  dicdictionary whole(TypeUserLexicon);
  Require(whole.open(path.c_str(), nullptr) == ErrorNone, "open cannot read the file");
  Require(whole.wordSet == (marked ? NonEmpty(lines) : Words{}), "open holds other words than the file's lines");

  const bool readsFail = (flags & 6) == 2;
  if (readsFail) platform::native_faults::FailReadsAfter(NativePath(path), std::size_t{97} * start);
  dicdictionary list(TypeUserLexicon);
  const bool alternative = flags & 1;
  const std::uint32_t opened =
      list.openunicode(alternative ? u"unused" : path.c_str(), alternative ? path.c_str() : nullptr);
  platform::native_faults::ClearReadFaults();
  if (opened != 0) {
    Require(opened == ErrorFileOpen, "openunicode refuses with another result");
    Require(readsFail || !(marked || file.empty()), "openunicode refuses a file it can read whole");
    Require(list.wordSet.empty() && list.name[0] == 0, "a refused open changes the list");
    Require(ReadFile(path) == file, "a refused file is changed");
    return 0;
  }
  Require(marked || file.empty(), "openunicode takes a file without the mark");
  Require(list.name == path, "openunicode does not take the path as its name");
  const Words fileWords = Normalised(lines);
  Require(list.wordSet == fileWords, "openunicode holds other words than the file's lines");

  CheckLookups(list);
  CheckListing(list, capacity, start);
  const Words expected = Edit(list, start);
  CheckWriteBack(list, path, expected, KeptLines(lines));
  return 0;
}
