#include "engine/user_dictionary_file.h"

#include <cstdio>
#include <memory>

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

// Gathers one line at a time without ever holding more than a line's worth
// (plus its CR) of an overlong line.
class LineSplitter {
 public:
  explicit LineSplitter(const std::function<void(std::u16string_view)>& onLine) : onLine_(onLine) {
    line_.reserve(kMaxUserFileLine + 1);
  }

  void Take(char16_t unit) {
    if (unit == kLineFeed) {
      EndLine();
    } else if (line_.size() <= kMaxUserFileLine) {
      line_.push_back(unit);
    } else {
      overlong_ = true;
    }
  }

  void Finish() {
    if (!line_.empty() || overlong_) EndLine();
  }

 private:
  void EndLine() {
    if (!line_.empty() && line_.back() == kCarriageReturn) line_.pop_back();
    if (!overlong_ && line_.size() <= kMaxUserFileLine) onLine_(line_);
    line_.clear();
    overlong_ = false;
  }

  const std::function<void(std::u16string_view)>& onLine_;
  std::u16string line_;
  bool overlong_ = false;
};

char16_t UnitAt(const unsigned char* bytes) {
  return static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
}

bool ReadMark(std::FILE* file) {
  unsigned char mark[2];
  return std::fread(mark, 1, 2, file) == 2 && UnitAt(mark) == kByteOrderMark;
}

void AppendUnit(std::vector<unsigned char>& bytes, char16_t unit) {
  bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
  bytes.push_back(static_cast<unsigned char>(unit >> 8));
}

}  // namespace

UserFileRead ReadUserDictionaryFile(const char16_t* path,
                                    const std::function<void(std::u16string_view line)>& onLine) {
  FileHandle file(platform::OpenFile(path, "rb"));
  if (!file) return UserFileRead::CannotOpen;
  if (!ReadMark(file.get())) return std::ferror(file.get()) ? UserFileRead::ReadFailed : UserFileRead::NoMark;

  LineSplitter lines(onLine);
  unsigned char chunk[kChunkBytes];
  std::size_t carried = 0;  // an odd byte waiting for its partner
  for (;;) {
    const std::size_t got = std::fread(chunk + carried, 1, kChunkBytes - carried, file.get());
    const std::size_t available = carried + got;
    const std::size_t whole = available & ~std::size_t{1};
    for (std::size_t i = 0; i < whole; i += 2) lines.Take(UnitAt(chunk + i));
    carried = available - whole;
    if (carried) chunk[0] = chunk[whole];
    if (got == 0) break;
  }
  if (std::ferror(file.get())) return UserFileRead::ReadFailed;
  lines.Finish();
  return UserFileRead::Read;
}

std::vector<unsigned char> UserDictionaryFileBytes(const WordSet& words) {
  std::size_t units = 1;
  for (const std::u16string& word : words) units += word.size() + 2;
  std::vector<unsigned char> bytes;
  bytes.reserve(units * 2);
  AppendUnit(bytes, kByteOrderMark);
  for (const std::u16string& word : words) {
    for (char16_t unit : word) AppendUnit(bytes, unit);
    AppendUnit(bytes, kCarriageReturn);
    AppendUnit(bytes, kLineFeed);
  }
  return bytes;
}
