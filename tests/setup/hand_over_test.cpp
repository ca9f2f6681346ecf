#include "setup/hand_over.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace setup;

struct Case {
  const char* name;
  std::u16string_view cmd;
  bool handOver;                          // "-" is written afterwards
  std::optional<std::u16string> program;  // what may be started
};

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

TEST(HandOver, TakesOnlyAnAbsoluteLocalPathToTheOptionsProgram) {
  for (const Case& c : kCases) {
    EXPECT_EQ(IsHandOverValue(c.cmd), c.handOver) << c.name;
    EXPECT_EQ(HandOverProgramPath(c.cmd), c.program) << c.name;
  }
}

}  // namespace
