/*
 * Decides from a registry command line's first token which program may be started. An absolute
 * path is left to the command line itself, a bare file name becomes a full path in the system
 * folder, and anything else is refused. The helpers only read views into the command; the path
 * result is a new string.
 */
#include "program_services/command_program.h"

namespace {

std::u16string_view FirstToken(std::u16string_view command) {
  if (command.starts_with(u'"')) {
    command.remove_prefix(1);
    // Without a closing quotation mark, find gives npos and the rest of the command is the token.
    return command.substr(0, command.find(u'"'));
  }
  // "MsiExec.exe /X..." gives "MsiExec.exe"; a command with no blank or tab is its own token.
  return command.substr(0, command.find_first_of(u" \t"));
}

bool IsBareName(std::u16string_view token) {
  // Any backslash, slash or colon means a folder or drive, so "X:name" and "\name" are not bare.
  return !token.empty() && token.find_first_of(u"\\/:") == std::u16string_view::npos;
}

bool IsDriveLetter(char16_t unit) { return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z'); }

// "C:\..." (or "C:/...") and "\\server\..." name the same file whatever the
// current directory.
bool IsAbsolutePath(std::u16string_view token) {
  if (token.starts_with(u"\\\\")) return true;
  return token.size() >= 3 && IsDriveLetter(token[0]) && token[1] == u':' && (token[2] == u'\\' || token[2] == u'/');
}

}  // namespace

CommandProgram ProgramOfRegistryCommand(std::u16string_view command, std::u16string_view systemFolder) {
  const std::u16string_view token = FirstToken(command);
  if (IsAbsolutePath(token)) return {ProgramSource::AsWritten, {}};
  if (!IsBareName(token) || systemFolder.empty()) return {};
  std::u16string path(systemFolder);
  // System folder "C:\Windows\System32" and token "msiexec" give
  // "C:\Windows\System32\msiexec.exe".
  if (!path.ends_with(u'\\')) path += u'\\';
  path += token;
  // Any dot counts as an extension, so "a.b" gets no ".exe".
  if (token.find(u'.') == std::u16string_view::npos) path += u".exe";
  return {ProgramSource::SystemFolder, path};
}
