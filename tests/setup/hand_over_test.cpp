/*
 * Table-driven checks of three hand-over helpers from setup. Each command value in kCases goes to
 * both IsHandOverValue and HandOverProgramPath. Each full path in kPlaces, with its list of
 * folders, goes to LiesInProgramFiles. The first table fixes which values still count as a pending
 * hand-over and which name a program that may be started; the second fixes which paths count as
 * lying below one of the given folders. Every row carries a name that is streamed into each
 * failing expectation, so a single loop can report any number of bad rows.
 */
#include "setup/hand_over.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace setup;

// One command value and the two answers expected for it. handOver and program are checked
// separately, so a value can be a pending hand-over and still name nothing that may be started.
struct Case {
  const char* name;
  std::u16string_view cmd;
  bool handOver;                          // "-" is written afterwards
  std::optional<std::u16string> program;  // what may be started
};

// The rows expect a program path only for an absolute path that starts with a drive letter and
// uses backslashes, whose last part is Verbaconf64.exe or Verbaconf32.exe in any letter case. A
// quoted path comes back without its quotes. Anything after the path, a second extension, and
// relative, network, device or forward-slash paths all give nothing. The values "-", "" and a lone
// quotation mark are not hand-overs.
const Case kCases[] = {
    {"plain path", u"C:\\Q\\Verbaconf64.exe", true, u"C:\\Q\\Verbaconf64.exe"},
    {"the 32-bit build", u"C:\\Q\\Verbaconf32.exe", true, u"C:\\Q\\Verbaconf32.exe"},
    {"upper-case name", u"C:\\Q\\VERBACONF64.EXE", true, u"C:\\Q\\VERBACONF64.EXE"},
    {"lower-case drive and mixed-case name", u"d:\\q\\verbaCONF32.EXE", true, u"d:\\q\\verbaCONF32.EXE"},
    {"path with blanks", u"C:\\Program Files\\Q\\Verbaconf64.exe", true, u"C:\\Program Files\\Q\\Verbaconf64.exe"},
    {"quoted path with blanks", u"\"C:\\Program Files\\Q\\Verbaconf64.exe\"", true,
     u"C:\\Program Files\\Q\\Verbaconf64.exe"},
    {"program at the drive's root", u"C:\\Verbaconf64.exe", true, u"C:\\Verbaconf64.exe"},
    // Not a hand-over, so never started, though the name would do.
    {"mixed-case extension", u"C:\\Q\\Verbaconf64.Exe", false, u"C:\\Q\\Verbaconf64.Exe"},
    {"another program", u"C:\\Q\\other.exe", true, std::nullopt},
    {"a longer name", u"C:\\Q\\MyVerbaconf64.exe", true, std::nullopt},
    {"a second extension", u"C:\\Q\\Verbaconf64.exe.exe", true, std::nullopt},
    {"relative path", u"Q\\Verbaconf64.exe", true, std::nullopt},
    {"name alone", u"Verbaconf64.exe", true, std::nullopt},
    {"relative to the drive's current folder", u"C:Verbaconf64.exe", true, std::nullopt},
    {"rooted without a drive", u"\\Q\\Verbaconf64.exe", true, std::nullopt},
    {"network path", u"\\\\server\\share\\Verbaconf64.exe", true, std::nullopt},
    {"device path", u"\\\\?\\C:\\Q\\Verbaconf64.exe", true, std::nullopt},
    {"forward slashes", u"C:/Q/Verbaconf64.exe", true, std::nullopt},
    {"a digit for the drive", u"1:\\Q\\Verbaconf64.exe", true, std::nullopt},
    {"already done", u"-", false, std::nullopt},
    {"empty", u"", false, std::nullopt},
    {"arguments after the path", u"C:\\Q\\Verbaconf64.exe /x", true, std::nullopt},
    {"arguments after a quoted path", u"\"C:\\Q\\Verbaconf64.exe\" /x", true, std::nullopt},
    {"two quoted words", u"\"C:\\Q\\Verbaconf64.exe\" \"D:\\Verbaconf64.exe\"", true, std::nullopt},
    {".exe inside the name only", u"C:\\Q\\Verbaconf64.exe.txt", true, std::nullopt},
    {"lone quotation mark", u"\"", false, std::nullopt},
};

// EXPECT_EQ lets the loop go on after a failure, so every wrong row is reported with its name.
TEST(HandOver, TakesOnlyAnAbsoluteLocalPathToTheOptionsProgram) {
  for (const Case& c : kCases) {
    EXPECT_EQ(IsHandOverValue(c.cmd), c.handOver) << c.name;
    EXPECT_EQ(HandOverProgramPath(c.cmd), c.program) << c.name;
  }
}

// folders is the list of Program Files folders the check is given. fullPath is compared against it
// exactly as written.
struct PlaceCase {
  const char* name;
  std::u16string_view fullPath;
  std::vector<std::u16string> folders;
  bool inside;
};

// kOnly64 lets a row confirm that a path under the x86 folder is refused when only the 64-bit
// folder is given.
const std::vector<std::u16string> kBoth = {u"C:\\Program Files", u"C:\\Program Files (x86)"};
const std::vector<std::u16string> kOnly64 = {u"C:\\Program Files"};

// The rows expect whole folder names to match, in any letter case, and a trailing backslash on the
// folder makes no difference. "Program Files Tq" is not inside "Program Files", and neither is the
// folder itself. An 8.3 name, a device path, an empty list, an empty folder entry and an empty
// path all give false.
const PlaceCase kPlaces[] = {
    {"inside the 64-bit folder", u"C:\\Program Files\\Q\\Verbaconf64.exe", kBoth, true},
    {"inside the x86 folder", u"C:\\Program Files (x86)\\Q\\Verbaconf32.exe", kBoth, true},
    {"directly in the folder", u"C:\\Program Files\\Verbaconf64.exe", kBoth, true},
    {"another letter case", u"c:\\PROGRAM files (X86)\\q\\verbaconf32.exe", kBoth, true},
    {"folder reported in another case", u"C:\\Program Files\\Q\\Verbaconf64.exe", {u"c:\\program files"}, true},
    {"folder with a trailing backslash", u"C:\\Program Files\\Q\\Verbaconf64.exe", {u"C:\\Program Files\\"}, true},
    {"a folder on another drive", u"D:\\Apps\\Q\\Verbaconf64.exe", {u"D:\\Apps"}, true},
    {"a longer folder name", u"C:\\Program Files Tq\\Verbaconf64.exe", kBoth, false},
    {"x86 folder, only the 64-bit one reported", u"C:\\Program Files (x86)\\Q\\Verbaconf64.exe", kOnly64, false},
    {"the folder itself", u"C:\\Program Files", kBoth, false},
    {"the folder with its backslash", u"C:\\Program Files\\", kBoth, false},
    {"a shorter name", u"C:\\Program\\Verbaconf64.exe", kBoth, false},
    {"8.3 name of the folder", u"C:\\PROGRA~1\\Q\\Verbaconf64.exe", kBoth, false},
    {"device path", u"\\\\?\\C:\\Program Files\\Q\\Verbaconf64.exe", kBoth, false},
    {"another drive", u"D:\\Program Files\\Q\\Verbaconf64.exe", kBoth, false},
    {"the user's folder", u"C:\\users\\u\\AppData\\Local\\Temp\\p\\Verbaconf64.exe", kBoth, false},
    {"no folders", u"C:\\Program Files\\Q\\Verbaconf64.exe", {}, false},
    {"an empty folder", u"C:\\Program Files\\Q\\Verbaconf64.exe", {u""}, false},
    {"a lone backslash", u"\\Q\\Verbaconf64.exe", {u"\\"}, false},
    {"empty path", u"", kBoth, false},
};

TEST(HandOver, TakesOnlyAProgramBelowAProgramFilesFolder) {
  for (const PlaceCase& c : kPlaces) {
    EXPECT_EQ(LiesInProgramFiles(c.fullPath, c.folders), c.inside) << c.name;
  }
}

}  // namespace
