/*
 * Converts between UTF-8 at spellhost's edges and UTF-16 inside through the Windows conversion
 * calls, reinterpreting wchar_t as char16_t, and writes UTF-8 lines to standard output.
 */
#include "console_text.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>

std::optional<std::u16string> ReadUtf8File(const wchar_t* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A leading byte order mark is dropped so it does not become a U+FEFF unit in the text.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // An empty file, or one holding only the mark, yields empty text, since a zero-length conversion
  // returns 0 and would be taken for failure.
  if (bytes.empty()) return std::u16string();
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  // MB_ERR_INVALID_CHARS makes an invalid sequence fail the size query, so text that is not UTF-8
  // gives nullopt.
  if (units == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), units);
  return FromWide(wide);
}

std::string ToUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // The first call measures the output, the second converts into a buffer of exactly that size.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::u16string FromWide(std::wstring_view text) {
  // The reinterpretation needs a 16-bit wchar_t, as on Windows; otherwise the build stops here.
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

void PrintLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void PrintLine(std::u16string_view line) { PrintLine(ToUtf8(line)); }
