#include "setup/hand_over.h"

namespace setup {

bool IsHandOverValue(std::u16string_view cmd) {
  return cmd.find(u".exe") != std::u16string_view::npos || cmd.find(u".EXE") != std::u16string_view::npos;
}

std::optional<std::u16string> HandOverProgramPath(std::u16string_view cmd) {
  if (cmd.size() >= 2 && cmd.front() == u'"' && cmd.back() == u'"') cmd = cmd.substr(1, cmd.size() - 2);
  if (cmd.find(u'"') != std::u16string_view::npos) return std::nullopt;
  if (!cmd.ends_with(u".exe") && !cmd.ends_with(u".EXE")) return std::nullopt;
  return std::u16string(cmd);
}

std::u16string QuotedProgramCommand(std::u16string_view programPath) {
  std::u16string command;
  command.reserve(programPath.size() + 2);
  command += u'"';
  command += programPath;
  command += u'"';
  return command;
}

}  // namespace setup
