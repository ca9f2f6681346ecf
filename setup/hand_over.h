#pragma once
// The command that the options program leaves in the user's setup.ini
// (section RUN, key cmd) for setup to start once the package is installed.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace setup {

// A value holding ".exe" or ".EXE" is a hand-over: whether it runs or not,
// setup writes "-" afterwards so that it is never taken up twice.
bool IsHandOverValue(std::u16string_view cmd);

// The program path the value names: the value itself, or its text inside one
// enclosing pair of quotation marks, when it is an absolute path on a drive
// ("X:\...") holding no further quotation mark and its last element is
// Verbaconf32.exe or Verbaconf64.exe in any letter case. Anything else (a
// relative or network path, another program, arguments after the path, an
// empty value, "-") names no program: setup runs elevated, and the file lies
// in the user's folder, where the user's own programs can write it.
std::optional<std::u16string> HandOverProgramPath(std::u16string_view cmd);

// Whether a full path ("." and ".." already resolved) lies below one of the
// Program Files folders, where only administrators write: compared in any
// ASCII letter case and only at a folder boundary, so "C:\Program Files Tq\x"
// is not inside "C:\Program Files". An empty folder contains nothing; other
// spellings of a folder (8.3 names, "\\?\") do not match it.
bool LiesInProgramFiles(std::u16string_view fullPath, std::span<const std::u16string> folders);

}  // namespace setup
