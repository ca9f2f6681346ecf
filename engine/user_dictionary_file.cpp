/*
 * Reads and writes the UTF-16LE user dictionary file. ReadUserDictionaryFile opens the file,
 * checks its byte-order mark and streams the bytes in chunks through LineSplitter, which hands
 * each LF-ended line to a callback. ReadUserFileContent uses that callback to split the lines into
 * normalised words and lines kept verbatim. UserDictionaryFileBytes turns those two back into file
 * bytes, words first. The UserFileRead result says whether what was read is the whole file.
 */
#include "engine/user_dictionary_file.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "engine/word_forms.h"
#include "platform/files.h"

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kCarriageReturn = 0x000D;
constexpr char16_t kLineFeed = 0x000A;
constexpr std::size_t kChunkBytes = 16384;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Gathers one line at a time, its LF included.
class LineSplitter {
 public:
  explicit LineSplitter(const std::function<void(std::u16string_view)>& onLine) : onLine_(onLine) {
    // Reserving a longest word plus CR LF avoids regrowth for ordinary lines; a longer line still
    // grows the string.
    line_.reserve(kMaxUserFileLine + 2);
  }

  void Take(char16_t unit) {
    line_.push_back(unit);
    if (unit == kLineFeed) EndLine();
  }

  void Finish() {
    if (!line_.empty()) EndLine();
  }

 private:
  void EndLine() {
    onLine_(line_);
    line_.clear();
  }

  // Only a reference is held, so the callback must outlive the splitter; in ReadUserDictionaryFile
  // both live for the same call.
  const std::function<void(std::u16string_view)>& onLine_;
  std::u16string line_;
};

char16_t UnitAt(const unsigned char* bytes) {
  return static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
}

// Empty for a file of 0 bytes, NoMark for one that begins otherwise.
UserFileRead ReadMark(std::FILE* file) {
  unsigned char mark[2];
  const std::size_t got = std::fread(mark, 1, 2, file);
  // The error is checked before the count, so a failed read is never reported as an empty file.
  if (std::ferror(file)) return UserFileRead::ReadFailed;
  if (got == 0) return UserFileRead::Empty;
  // A single byte gives NoMark rather than Empty, since the file is not 0 bytes long.
  return got == 2 && UnitAt(mark) == kByteOrderMark ? UserFileRead::Read : UserFileRead::NoMark;
}

bool ReadLines(std::FILE* file, LineSplitter& lines) {
  unsigned char chunk[kChunkBytes];
  std::size_t carried = 0;  // an odd byte waiting for its partner
  for (;;) {
    const std::size_t got = std::fread(chunk + carried, 1, kChunkBytes - carried, file);
    const std::size_t available = carried + got;
    const std::size_t whole = available & ~std::size_t{1};
    for (std::size_t i = 0; i < whole; i += 2) lines.Take(UnitAt(chunk + i));
    carried = available - whole;
    // The odd byte moves to chunk[0] so the next read lands right after it; at end of file it is
    // dropped.
    if (carried) chunk[0] = chunk[whole];
    // The loop ends only when fread returns nothing, which happens at end of file and on an error
    // alike; ferror then tells the two apart.
    if (got == 0) break;
  }
  return !std::ferror(file);
}

void AppendUnits(std::vector<unsigned char>& bytes, std::u16string_view units) {
  for (char16_t unit : units) {
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
}

}  // namespace

bool IsWholeRead(UserFileRead read) { return read == UserFileRead::Read || read == UserFileRead::Empty; }

UserFileRead ReadUserDictionaryFile(const char16_t* path,
                                    const std::function<void(std::u16string_view line)>& onLine) {
  FileHandle file(platform::OpenFile(path, "rb"));
  // A file that exists but cannot be opened must not be reported as Missing, because Missing
  // allows the file to be written over.
  if (!file) return platform::FileExists(path) ? UserFileRead::CannotOpen : UserFileRead::Missing;
  const UserFileRead mark = ReadMark(file.get());
  if (mark != UserFileRead::Read) return mark;
  LineSplitter lines(onLine);
  if (!ReadLines(file.get(), lines)) return UserFileRead::ReadFailed;
  // Finish runs only after a clean read, so a partial last line is never handed on after a
  // failure.
  lines.Finish();
  return UserFileRead::Read;
}

std::optional<std::u16string_view> LineWord(std::u16string_view line) {
  if (!line.empty() && line.back() == kLineFeed) line.remove_suffix(1);
  // For example, a last line "abc" CR with no LF, or "abc" CR LF, both yield "abc".
  if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
  if (line.size() > kMaxUserFileLine || line.find(u'\0') != std::u16string_view::npos) return std::nullopt;
  return line;
}

UserFileRead ReadUserFileContent(const char16_t* path, UserFileContent& content) {
  return ReadUserDictionaryFile(path, [&](std::u16string_view line) {
    const auto word = LineWord(line);
    // A line that WideForm refuses is kept whole, with its line end, so a write-back loses none of
    // the file.
    const auto stored = word ? WideForm(*word) : std::nullopt;
    if (stored) content.words.insert(std::move(*stored));
    else content.keptLines.emplace_back(line);
  });
}

std::vector<unsigned char> UserDictionaryFileBytes(const WordSet& words,
                                                   const std::vector<std::u16string>& keptLines) {
  static constexpr char16_t kLineEnd[] = {kCarriageReturn, kLineFeed};
  // The count starts at 1 for the byte-order mark, and each entry gets room for a two-unit line
  // end. This is an upper bound, since a kept line that already ends in LF needs none.
  std::size_t units = 1;
  for (const std::u16string& word : words) units += word.size() + 2;
  for (const std::u16string& line : keptLines) units += line.size() + 2;
  std::vector<unsigned char> bytes;
  bytes.reserve(units * 2);
  AppendUnits(bytes, {&kByteOrderMark, 1});
  for (const std::u16string& word : words) {
    AppendUnits(bytes, word);
    AppendUnits(bytes, {kLineEnd, 2});
  }
  for (const std::u16string& line : keptLines) {
    AppendUnits(bytes, line);
    // Kept lines still carry their own ends: an LF-ended line is written as read, and a last line
    // ending in a bare CR gets only an LF.
    if (line.ends_with(kLineFeed)) continue;
    if (line.ends_with(kCarriageReturn)) AppendUnits(bytes, {&kLineFeed, 1});
    else AppendUnits(bytes, {kLineEnd, 2});
  }
  return bytes;
}
