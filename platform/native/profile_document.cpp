/*
 * Holds a profile file's bytes with a table of lines (byte offsets plus decoded text) and answers
 * lookups by classifying lines as it scans them. Writes encode the new text in the file's own
 * encoding and splice it into the bytes, after which the line table is rebuilt, so line indices
 * taken before a splice are not valid after it. The encoding is chosen once, in the constructor,
 * from the first two bytes.
 */
#include "platform/native/profile_document.h"

#include <algorithm>
#include <utility>

#include "platform/utf16.h"

namespace platform::native_profile {
namespace {

// New lines end in CR LF in either encoding.
constexpr std::u16string_view kLineBreak = u"\r\n";

// Names compare as the profile calls compare them: only A to Z and a to z
// differ by case.
char16_t FoldCase(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit; }

// The four-iterator form also compares lengths, so "Key" and "Keys" differ.
bool SameName(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

// Space, tab through carriage return, and 0x1A count as blanks.
bool IsBlank(char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r') || unit == 0x1A; }

std::u16string_view TrimLeft(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::u16string_view TrimRight(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A line without "=" names no key: the profile calls pass it over.
enum class LineKind { Blank, Section, Key, Other };

struct Entry {
  LineKind kind = LineKind::Blank;
  std::u16string_view name;
  std::u16string_view value;
};

// For example "  [Main] x" is a section named "Main" (text after the bracket is dropped), "a = b"
// is key "a" with value "b", and "[Main" with no bracket is checked as a key line.
Entry Classify(std::u16string_view text) {
  const std::u16string_view line = TrimRight(TrimLeft(text));
  if (line.empty()) return {};
  if (line.front() == u'[') {
    // The last bracket closes the name, so "[a]b]" names "a]b"; blanks inside the brackets are
    // kept.
    const std::size_t close = line.rfind(u']');
    if (close != std::u16string_view::npos) return {LineKind::Section, line.substr(1, close - 1), {}};
  }
  const std::size_t equals = line.find(u'=');
  // Such lines stay in lines_ but match no lookup.
  if (equals == std::u16string_view::npos) return {LineKind::Other, line, {}};
  return {LineKind::Key, TrimRight(line.substr(0, equals)), TrimLeft(line.substr(equals + 1))};
}

// Lenient UTF-8: a byte that starts no valid sequence stands for U+FFFD.
std::u16string FromUtf8(std::string_view bytes) {
  std::u16string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    // Bytes 0x80 to 0xC1 and 0xF5 upward start no sequence and are marked invalid with -1.
    const int extra = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
    char32_t code = extra > 0 ? lead & (0x3F >> extra) : lead;
    bool valid = extra >= 0;
    std::size_t used = 1;
    for (int k = 1; valid && k <= extra; ++k, ++used) {
      // Past the end a zero is read, which fails the continuation check.
      const unsigned char follow = i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0;
      valid = (follow & 0xC0) == 0x80;
      code = (code << 6) | (follow & 0x3F);
    }
    // Only the lead byte is consumed, so the bytes after it are scanned again: E2 41 gives U+FFFD
    // then "A".
    if (!valid) {
      out += u'\uFFFD';
      i += 1;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += used;
  }
  return out;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string bytes) : bytes_(std::move(bytes)) {
  // FF FE at the start marks UTF-16LE; the mark stays in bytes_ and the text begins after it.
  utf16_ = bytes_.size() >= 2 && static_cast<unsigned char>(bytes_[0]) == 0xFF &&
           static_cast<unsigned char>(bytes_[1]) == 0xFE;
  SplitLines();
}

std::u16string ProfileDocument::Decode(std::size_t begin, std::size_t end) const {
  // In UTF-16 the offsets are even steps from the mark, so each pair is read low byte first.
  if (!utf16_) return FromUtf8(std::string_view(bytes_).substr(begin, end - begin));
  std::u16string text;
  for (std::size_t at = begin; at < end; at += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes_[at]) |
                                  static_cast<unsigned char>(bytes_[at + 1]) << 8);
  return text;
}

std::string ProfileDocument::Encode(std::u16string_view text) const {
  if (!utf16_) return ToUtf8(text);
  std::string bytes;
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

void ProfileDocument::SplitLines() {
  lines_.clear();
  const std::size_t unit = utf16_ ? 2 : 1;
  // An odd last byte of a UTF-16 file is no unit: it is left out of the text.
  const std::size_t dataEnd = utf16_ ? 2 + (bytes_.size() - 2) / 2 * 2 : bytes_.size();
  const auto unitAt = [&](std::size_t at) {
    return utf16_ ? static_cast<char16_t>(static_cast<unsigned char>(bytes_[at]) |
                                          static_cast<unsigned char>(bytes_[at + 1]) << 8)
                  : static_cast<char16_t>(static_cast<unsigned char>(bytes_[at]));
  };
  for (std::size_t begin = utf16_ ? 2 : 0; begin < dataEnd;) {
    std::size_t feed = begin;
    while (feed < dataEnd && unitAt(feed) != u'\n') feed += unit;
    const bool hasFeed = feed < dataEnd;
    std::size_t end = feed;
    // A CR just before the line feed is kept out of the line, so end marks where the break starts.
    if (hasFeed && end > begin && unitAt(end - unit) == u'\r') end -= unit;
    // A last line with no line feed has next equal to end; InsertLinesAfter and AppendLines use
    // this to know a break must be added. "a\r\nb" splits into {0,1,3,"a"} and {3,4,4,"b"}.
    const std::size_t next = hasFeed ? feed + unit : dataEnd;
    lines_.push_back({begin, end, next, Decode(begin, end)});
    begin = next;
  }
}

std::optional<std::size_t> ProfileDocument::FirstSection(std::u16string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Entry entry = Classify(lines_[i].text);
    if (entry.kind == LineKind::Section && SameName(entry.name, name)) return i;
  }
  return std::nullopt;
}

// The index of the next section header, or the line count when none follows.
std::size_t ProfileDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && Classify(lines_[i].text).kind != LineKind::Section) ++i;
  return i;
}

// Only the section found by FirstSection is searched, so keys under a later section of the same
// name are not seen.
std::optional<std::size_t> ProfileDocument::KeyLine(std::size_t header, std::u16string_view key) const {
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const Entry entry = Classify(lines_[i].text);
    if (entry.kind == LineKind::Key && SameName(entry.name, key)) return i;
  }
  return std::nullopt;
}

// The header itself when the section has only blank lines, so a new key goes before trailing blank
// lines.
std::size_t ProfileDocument::LastFilledLine(std::size_t header) const {
  std::size_t last = header;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (Classify(lines_[i].text).kind != LineKind::Blank) last = i;
  return last;
}

std::optional<std::u16string> ProfileDocument::Find(std::u16string_view section, std::u16string_view key) const {
  const auto header = FirstSection(section);
  if (!header) return std::nullopt;
  const auto line = KeyLine(*header, key);
  if (!line) return std::nullopt;
  return std::u16string(Classify(lines_[*line].text).value);
}

// from and to are byte offsets; the whole line table is rebuilt afterwards.
void ProfileDocument::Splice(std::size_t from, std::size_t to, std::u16string_view text) {
  bytes_.replace(from, to - from, Encode(text));
  SplitLines();
}

void ProfileDocument::InsertLinesAfter(std::size_t line, std::u16string_view text) {
  const Line& after = lines_[line];
  // Only a last line without a line feed lacks a break, and a CR LF is put first so that the new
  // text does not join it.
  const bool hasBreak = after.next != after.end;
  const std::u16string lead = hasBreak ? u"" : std::u16string(kLineBreak);
  Splice(after.next, after.next, lead + std::u16string(text));
}

void ProfileDocument::AppendLines(std::u16string_view text) {
  // With no lines the data starts after any mark; replacing up to the end of bytes_ also takes in
  // an odd trailing byte.
  const std::size_t dataEnd = lines_.empty() ? (utf16_ ? 2 : 0) : lines_.back().next;
  const bool needsBreak = !lines_.empty() && lines_.back().next == lines_.back().end;
  const std::u16string lead = needsBreak ? std::u16string(kLineBreak) : u"";
  Splice(dataEnd, bytes_.size(), lead + std::u16string(text));
}

void ProfileDocument::Write(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  // The line carries its own break, since it is inserted whole.
  const std::u16string keyLine = std::u16string(key) + u"=" + std::u16string(value) + std::u16string(kLineBreak);
  const auto header = FirstSection(section);
  if (!header) {
    AppendLines(u"[" + std::u16string(section) + u"]" + std::u16string(kLineBreak) + keyLine);
    return;
  }
  if (const auto line = KeyLine(*header, key)) {
    // The key keeps the spelling it has in the file; only its value changes.
    const std::u16string stored(Classify(lines_[*line].text).name);
    // The line's leading blanks and blanks around "=" are replaced but its break is kept: " Name =
    // old\r\n" becomes "Name=new\r\n".
    Splice(lines_[*line].begin, lines_[*line].end, stored + u"=" + std::u16string(value));
    return;
  }
  InsertLinesAfter(LastFilledLine(*header), keyLine);
}

std::uint32_t ProfileIntValue(std::u16string_view value) {
  std::size_t i = 0;
  while (i < value.size() && value[i] <= u' ') ++i;
  bool minus = false;
  if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) minus = value[i++] == u'-';
  std::uint32_t total = 0;
  for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) total = total * 10 + (value[i] - u'0');
  // Unsigned arithmetic: "-1" gives 0xFFFFFFFF, "12abc" gives 12, "abc" gives 0.
  return minus ? 0u - total : total;
}

}  // namespace platform::native_profile
