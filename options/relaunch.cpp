/*
 * Decides whether a 32-bit run is handed to the 64-bit build, and builds that build's path and its
 * quoted command line. DecideRelaunch chains the two helpers and gives nothing when either test
 * fails.
 */
#include "options/relaunch.h"

std::optional<std::u16string> SixtyFourBitBuildPath(std::u16string_view ownPath) {
  const std::size_t lastSeparator = ownPath.rfind(u'\\');
  // Example: in "C:\P\Verbaconf32.exe" the last backslash is at 4, so the name starts at 5 and the
  // result is "C:\P\x64\Verbaconf64.exe". A path without a backslash is all name and gives the
  // relative "x64\Verbaconf64.exe".
  const std::size_t nameStart = lastSeparator == std::u16string_view::npos ? 0 : lastSeparator + 1;
  if (ownPath.substr(nameStart).find(u"Verbaconf32.") == std::u16string_view::npos) return std::nullopt;
  return std::u16string(ownPath.substr(0, nameStart)) + u"x64\\Verbaconf64.exe";
}

std::u16string RelaunchCommandLine(std::u16string_view programPath, std::u16string_view commandLine) {
  std::u16string command;
  // The three extra units are the two quotation marks and the blank.
  command.reserve(programPath.size() + commandLine.size() + 3);
  return command.append(u"\"").append(programPath).append(u"\" ").append(commandLine);
}

std::optional<Relaunch> DecideRelaunch(bool underWow64, std::u16string_view ownPath,
                                       std::u16string_view commandLine, int showCommand) {
  if (!underWow64) return std::nullopt;
  const auto sixtyFourBitPath = SixtyFourBitBuildPath(ownPath);
  if (!sixtyFourBitPath) return std::nullopt;
  return Relaunch{RelaunchCommandLine(*sixtyFourBitPath, commandLine), showCommand};
}
