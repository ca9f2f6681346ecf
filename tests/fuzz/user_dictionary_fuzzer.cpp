// Arbitrary bytes as a user dictionary file. The reader hands on exactly the
// lines a plain split of the bytes in memory finds; both loaders hold what
// those lines make; getlist fills no more than the host's buffer, which is
// allocated at exactly its capacity; close writes the words so that the file
// splits back into them in set order, and a second load holds each of them
// normalised once more. (The normaliser is not idempotent: a psili that ended
// a line only because a soft hyphen or a zero unit followed it is dropped by
// the second pass.)
//
// The first three bytes steer the run, the rest is the file:
//   0: bit 0 passes the path as the alternative path; bits 1 and 2 both set
//      move the file's content to straddle the reader's 16 KiB chunk boundary,
//      bits 3-7 by how many bytes.
//   1: getlist's bufferCapacity (from 0xF0 on, capacities near 65535).
//   2: getlist's start.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/dicdictionary.h"
#include "engine/user_dictionary_file.h"
#include "engine/word_forms.h"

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

// The file format's rules applied to the whole content at once.
std::vector<std::u16string> SplitLines(const Bytes& bytes) {
  std::vector<std::u16string> lines;
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE) return lines;
  std::u16string line;
  auto endLine = [&] {
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    if (line.size() <= kMaxUserFileLine) lines.push_back(line);
    line.clear();
  };
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (unit == u'\n') endLine();
    else line.push_back(unit);
  }
  if (!line.empty()) endLine();
  return lines;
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
    const auto word = WideForm(std::u16string_view(line));
    Require(word.has_value(), "a line of at most 511 units has no wide form");
    words.insert(*word);
  }
  return words;
}

Words NonEmpty(const std::vector<std::u16string>& lines) {
  Words words;
  for (const std::u16string& line : lines)
    if (!line.empty()) words.insert(line);
  return words;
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

void CheckWriteBack(dicdictionary& list, const std::u16string& path) {
  const Words words = list.wordSet;
  Require(list.close(0) == 0, "close cannot write an existing file back");
  Require(list.typeWord == TypeClosed, "close leaves the list open");

  const Bytes bytes = ReadFile(path);
  Require(bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE, "the file close wrote has no mark");
  const std::vector<std::u16string> lines = SplitLines(bytes);
  Require(std::equal(lines.begin(), lines.end(), words.begin(), words.end()),
          "the file close wrote does not split into the words in set order");

  dicdictionary reread(TypeUserLexicon);
  reread.openunicode(path.c_str(), nullptr);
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
  Require(status == (marked ? UserFileRead::Read : UserFileRead::NoMark), "the status does not match the mark");
  Require(read == lines, "the reader hands on other lines than the file holds");

  dicdictionary whole(TypeUserLexicon);
  Require(whole.open(path.c_str(), nullptr) == ErrorNone, "open cannot read the file");
  Require(whole.wordSet == NonEmpty(lines), "open holds other words than the file's lines");

  dicdictionary list(TypeUserLexicon);
  const bool alternative = flags & 1;
  Require(list.openunicode(alternative ? u"unused" : path.c_str(), alternative ? path.c_str() : nullptr) == 0,
          "openunicode does not return 0");
  Require(list.name == path, "openunicode does not take the path as its name");
  Require(list.wordSet == Normalised(lines), "openunicode holds other words than the file's lines");

  CheckLookups(list);
  CheckListing(list, capacity, start);
  CheckWriteBack(list, path);
  return 0;
}
