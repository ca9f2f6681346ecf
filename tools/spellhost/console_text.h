#pragma once
// Text in and out of spellhost: UTF-8 files and UTF-8 output, UTF-16 inside.
#include <optional>
#include <string>
#include <string_view>

// The whole file as UTF-16, or nullopt when it cannot be read or is not UTF-8.
std::optional<std::u16string> ReadUtf8File(const wchar_t* path);

std::string ToUtf8(std::u16string_view text);

std::u16string FromWide(std::wstring_view text);

// Writes the line and a line end to standard output, in UTF-8.
void PrintLine(std::u16string_view line);
void PrintLine(std::string_view line);
