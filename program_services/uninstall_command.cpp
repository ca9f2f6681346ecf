/*
 * Turns an uninstall command into a passive removal by turning the first "/I" into "/X" and
 * appending " /passive ".
 */
#include "program_services/uninstall_command.h"

std::u16string MakePassiveUninstallCommand(std::u16string_view uninstallString) {
  std::u16string command(uninstallString);
  const auto install = command.find(u"/I");
  if (install != std::u16string::npos) {
    command[install + 1] = u'X';
  }
  command += u" /passive ";
  return command;
}
