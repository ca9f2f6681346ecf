/*
 * Checks the hand-over command that setup reads from the user's setup.ini. IsHandOverValue marks a
 * value as one, HandOverProgramPath accepts it only as an absolute drive path to either options
 * program, and LiesInProgramFiles tests a resolved path against the Program Files folders. Letter
 * case is folded for A to Z only.
 */
#include "setup/hand_over.h"

#include "setup/quoted_text.h"

#include <algorithm>

namespace setup {
namespace {

// Only A to Z are folded; every other unit compares as it is.
char16_t AsciiLower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit; }

bool EqualsIgnoringAsciiCase(std::u16string_view text, std::u16string_view lower) {
  // ranges::equal also compares lengths, so a longer or shorter name never matches; lower must
  // already be in lower case.
  return std::ranges::equal(text, lower, [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
}

// "C:\" and the like; "\\server\share" and "\\?\C:\" do not start so.
bool StartsWithDriveRoot(std::u16string_view path) {
  return path.size() >= 3 && AsciiLower(path[0]) >= u'a' && AsciiLower(path[0]) <= u'z' && path[1] == u':' &&
         path[2] == u'\\';
}

bool NamesOptionsProgram(std::u16string_view path) {
  // Without a backslash rfind gives npos, npos + 1 wraps to 0, and the whole path is the name.
  const std::u16string_view name = path.substr(path.rfind(u'\\') + 1);
  return EqualsIgnoringAsciiCase(name, u"verbaconf32.exe") || EqualsIgnoringAsciiCase(name, u"verbaconf64.exe");
}

// Below the folder, not the folder itself; a trailing backslash of the folder
// is its boundary.
bool LiesInFolder(std::u16string_view fullPath, std::u16string_view folder) {
  // "C:\Program Files\" becomes "C:\Program Files"; only one trailing backslash is removed.
  if (folder.ends_with(u'\\')) folder.remove_suffix(1);
  // At least one unit must follow the separator: for a 16-unit folder the path needs 18 units or
  // more and a backslash at index 16.
  if (folder.empty() || fullPath.size() <= folder.size() + 1 || fullPath[folder.size()] != u'\\') return false;
  return std::ranges::equal(fullPath.substr(0, folder.size()), folder,
                            [](char16_t a, char16_t b) { return AsciiLower(a) == AsciiLower(b); });
}

}  // namespace

bool IsHandOverValue(std::u16string_view cmd) {
  // Only these two spellings count; ".Exe" does not.
  return cmd.find(u".exe") != std::u16string_view::npos || cmd.find(u".EXE") != std::u16string_view::npos;
}

std::optional<std::u16string> HandOverProgramPath(std::u16string_view cmd) {
  cmd = WithoutEnclosingQuotes(cmd);
  // A quotation mark left after one enclosing pair is removed means arguments or a second quoted
  // part.
  if (cmd.find(u'"') != std::u16string_view::npos) return std::nullopt;
  if (!StartsWithDriveRoot(cmd) || !NamesOptionsProgram(cmd)) return std::nullopt;
  return std::u16string(cmd);
}

bool LiesInProgramFiles(std::u16string_view fullPath, std::span<const std::u16string> folders) {
  return std::ranges::any_of(folders,
                             [fullPath](const std::u16string& folder) { return LiesInFolder(fullPath, folder); });
}

}  // namespace setup
