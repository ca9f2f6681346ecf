#pragma once
// Which program a command built from registry text (an UninstallString) may
// start. Started by a bare name, the platform would look in the starting
// program's folder and the current directory first: for an elevated setup
// that is the user's download folder. So a bare name is taken from the
// system folder only.
#include <string>
#include <string_view>

enum class ProgramSource {
  SystemFolder,  // a bare name: started by its full path in the system folder
  AsWritten,     // an absolute path: the command line names it itself
  Refused,       // anything the current directory would decide, or nothing
};

struct CommandProgram {
  ProgramSource source = ProgramSource::Refused;
  std::u16string path;  // for SystemFolder: the program's full path
};

// The command's first token, inside quotation marks or up to the first blank
// or tab, decides: a name without a folder ("MsiExec.exe", any case, quoted
// or not; ".exe" added when it has no extension, as the platform would) lies
// in `systemFolder`; "X:\..." or "\\..." is started as written; a relative
// path with a folder, "X:name", "\name", an empty token or an unknown system
// folder start nothing.
CommandProgram ProgramOfRegistryCommand(std::u16string_view command, std::u16string_view systemFolder);
