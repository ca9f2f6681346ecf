#pragma once
// The 32-bit build hands a run on 64-bit Windows to the 64-bit build in the
// folder "x64" beside it.
#include <optional>
#include <string>
#include <string_view>

// The 64-bit build's full path when the program's own file name (the part after
// the last backslash) contains "Verbaconf32.": that name is replaced by
// "x64\Verbaconf64.exe". Folders on the way are never looked at, so a folder
// such as "Verbaconf32.old" starts nothing else. Nothing otherwise.
std::optional<std::u16string> SixtyFourBitBuildPath(std::u16string_view ownPath);

// The path in double quotes, one blank, and the received command line unchanged.
std::u16string RelaunchCommandLine(std::u16string_view programPath, std::u16string_view commandLine);

// The run that the 64-bit build is to do in this one's place.
struct Relaunch {
  std::u16string commandLine;
  int showCommand;  // the received show state, passed on unchanged
  bool operator==(const Relaunch&) const = default;
};

// Whether this run is handed over: only under WOW64 (IsWow64Process succeeded
// and said so) and only when the own file name names the 32-bit build.
std::optional<Relaunch> DecideRelaunch(bool underWow64, std::u16string_view ownPath,
                                       std::u16string_view commandLine, int showCommand);
