#pragma once
// A profile (INI) file held as its bytes. Lookups follow the profile rules:
// section lines in brackets, key=value lines (other lines name no key), names
// matched without regard to the case of A to Z, the first section and the
// first key of a name win. A write changes only the line it concerns or adds
// one (a new key at the end of its section, a new section at the end of the
// file), so every other byte stays as it was. A file that starts with FF FE is
// UTF-16LE and stays so; any other is UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::native_profile {

class ProfileDocument {
 public:
  explicit ProfileDocument(std::string bytes);

  // The value of the key, trimmed of blanks; nullopt when the section or key is missing.
  std::optional<std::u16string> Find(std::u16string_view section, std::u16string_view key) const;
  void Write(std::u16string_view section, std::u16string_view key, std::u16string_view value);

  const std::string& bytes() const { return bytes_; }

 private:
  struct Line {
    std::size_t begin;  // byte offsets into bytes_
    std::size_t end;    // where the line feed is, or the end of the data
    std::size_t next;   // where the next line starts
    std::u16string text;
  };

  void SplitLines();
  std::optional<std::size_t> FirstSection(std::u16string_view name) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::optional<std::size_t> KeyLine(std::size_t header, std::u16string_view key) const;
  std::size_t LastFilledLine(std::size_t header) const;
  void Splice(std::size_t from, std::size_t to, std::u16string_view text);
  void InsertLinesAfter(std::size_t line, std::u16string_view text);
  void AppendLines(std::u16string_view text);
  std::string Encode(std::u16string_view text) const;
  std::u16string Decode(std::size_t begin, std::size_t end) const;

  std::string bytes_;
  bool utf16_ = false;
  std::vector<Line> lines_;
};

// GetPrivateProfileIntW's reading of a value: blanks, an optional sign, then
// the decimal digits up to the first other character (none: 0), modulo 2^32.
std::uint32_t ProfileIntValue(std::u16string_view value);

}  // namespace platform::native_profile
