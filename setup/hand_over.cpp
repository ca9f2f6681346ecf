#include "setup/hand_over.h"

#include "setup/quoted_text.h"

#include <algorithm>

namespace setup {
namespace {

char16_t AsciiLower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit; }

bool EqualsIgnoringAsciiCase(std::u16string_view text, std::u16string_view lower) {
  return std::ranges::equal(text, lower, [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
}

// "C:\" and the like; "\\server\share" and "\\?\C:\" do not start so.
bool StartsWithDriveRoot(std::u16string_view path) {
  return path.size() >= 3 && AsciiLower(path[0]) >= u'a' && AsciiLower(path[0]) <= u'z' && path[1] == u':' &&
         path[2] == u'\\';
}

bool NamesOptionsProgram(std::u16string_view path) {
  const std::u16string_view name = path.substr(path.rfind(u'\\') + 1);
  return EqualsIgnoringAsciiCase(name, u"verbaconf32.exe") || EqualsIgnoringAsciiCase(name, u"verbaconf64.exe");
}

}  // namespace

bool IsHandOverValue(std::u16string_view cmd) {
  return cmd.find(u".exe") != std::u16string_view::npos || cmd.find(u".EXE") != std::u16string_view::npos;
}

std::optional<std::u16string> HandOverProgramPath(std::u16string_view cmd) {
  cmd = WithoutEnclosingQuotes(cmd);
  if (cmd.find(u'"') != std::u16string_view::npos) return std::nullopt;
  if (!StartsWithDriveRoot(cmd) || !NamesOptionsProgram(cmd)) return std::nullopt;
  return std::u16string(cmd);
}

}  // namespace setup
