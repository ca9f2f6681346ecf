/*
 * Tables how ProgramOfRegistryCommand classifies the program at the start of a registry command
 * line, given the system folder. A bare file name is joined to that folder. An absolute drive or
 * network path is run as written. Any other form is refused.
 */
#include "program_services/command_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::u16string_view kSystem = u"C:\\Windows\\system32";

struct Case {
  const char* name;
  std::u16string_view command;
  ProgramSource source;
  std::u16string path;  // for a program from the system folder
};

// A bare name keeps the command's spelling, gains .exe when it has no extension, and must be
// followed by a blank, a tab or the end. Paths are run only as a drive with a slash or backslash,
// or as a network path. Relative paths, a drive without a slash, a rooted path without a drive, a
// leading blank, a % variable and empty names are refused.
const Case kCases[] = {
    {"installer entry", u"MsiExec.exe /X{A} /passive ", ProgramSource::SystemFolder,
     u"C:\\Windows\\system32\\MsiExec.exe"},
    {"name in another case", u"msiexec.EXE /X{A}", ProgramSource::SystemFolder, u"C:\\Windows\\system32\\msiexec.EXE"},
    {"quoted name", u"\"MsiExec.exe\" /X{A}", ProgramSource::SystemFolder, u"C:\\Windows\\system32\\MsiExec.exe"},
    {"name without extension", u"msiexec /x{A}", ProgramSource::SystemFolder, u"C:\\Windows\\system32\\msiexec.exe"},
    {"tab after the name", u"MsiExec.exe\t/X{A}", ProgramSource::SystemFolder, u"C:\\Windows\\system32\\MsiExec.exe"},
    {"name alone", u"unins000.exe", ProgramSource::SystemFolder, u"C:\\Windows\\system32\\unins000.exe"},
    {"quoted path with blanks", u"\"C:\\Program Files\\Old\\unins000.exe\" /passive ", ProgramSource::AsWritten, u""},
    {"unquoted absolute path", u"C:\\Old\\unins000.exe /passive ", ProgramSource::AsWritten, u""},
    {"forward slashes", u"c:/Old/unins000.exe", ProgramSource::AsWritten, u""},
    {"network path", u"\\\\server\\share\\unins000.exe", ProgramSource::AsWritten, u""},
    {"relative path with a folder", u"Old\\unins000.exe /X{A}", ProgramSource::Refused, u""},
    {"the current folder named", u".\\MsiExec.exe /X{A}", ProgramSource::Refused, u""},
    {"quoted relative path", u"\"Old Tavel\\unins000.exe\"", ProgramSource::Refused, u""},
    {"relative to a drive's current folder", u"C:MsiExec.exe /X{A}", ProgramSource::Refused, u""},
    {"rooted without a drive", u"\\Old\\unins000.exe", ProgramSource::Refused, u""},
    {"switch glued to the name", u"MsiExec.exe/X{A}", ProgramSource::Refused, u""},
    {"unexpanded variable", u"%SystemRoot%\\system32\\msiexec.exe /X{A}", ProgramSource::Refused, u""},
    {"leading blank", u" MsiExec.exe /X{A}", ProgramSource::Refused, u""},
    {"empty", u"", ProgramSource::Refused, u""},
    {"empty quotation", u"\"\" /X{A}", ProgramSource::Refused, u""},
};

TEST(ProgramOfRegistryCommand, TakesABareNameFromTheSystemFolderOnly) {
  for (const Case& c : kCases) {
    const CommandProgram program = ProgramOfRegistryCommand(c.command, kSystem);
    EXPECT_EQ(program.source, c.source) << c.name;
    EXPECT_EQ(program.path, c.path) << c.name;
  }
}

// With an empty system folder, bare names are refused while absolute paths still pass. A folder
// already ending in a backslash, like D:\, is joined without a second one.
TEST(ProgramOfRegistryCommand, UnknownSystemFolderStartsNoBareName) {
  EXPECT_EQ(ProgramOfRegistryCommand(u"MsiExec.exe /X{A}", u"").source, ProgramSource::Refused);
  EXPECT_EQ(ProgramOfRegistryCommand(u"C:\\Old\\unins000.exe", u"").source, ProgramSource::AsWritten);
  EXPECT_EQ(ProgramOfRegistryCommand(u"MsiExec.exe", u"D:\\").path, u"D:\\MsiExec.exe");
}

}  // namespace
