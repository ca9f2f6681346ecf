/*
 * Runs a registry uninstall command hidden, letting ProgramOfRegistryCommand pick its program: a
 * system-folder path is passed as the application name, an absolute path lets the command line
 * name itself, and a refusal starts nothing.
 */
#include "program_services/registry_command.h"

#include "program_services/command_program.h"
#include "program_services/process_runners.h"
#include "program_services/system_folder.h"

namespace {

std::u16string_view Text16(const std::wstring& text) {
  // Reinterprets the wchar_t units as char16_t, both 16 bits wide on this platform.
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring Wide(const std::u16string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::optional<DWORD> RunRegistryCommandHidden(std::wstring command) {
  const CommandProgram program = ProgramOfRegistryCommand(Text16(command), Text16(SystemFolderPath()));
  switch (program.source) {
    case ProgramSource::SystemFolder:
      // The temporary from Wide lives until the call returns, so its c_str stays valid; the full
      // command still goes as the command line.
      return RunHiddenConsoleProgramAndWait(Wide(program.path).c_str(), command.data());
    case ProgramSource::AsWritten:
      return RunHiddenConsoleProgramAndWait(nullptr, command.data());
    case ProgramSource::Refused:
      break;
  }
  return std::nullopt;
}
