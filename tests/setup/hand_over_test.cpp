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
    {"upper-case extension", u"C:\\Q\\V.EXE", true, u"C:\\Q\\V.EXE"},
    {"path with blanks", u"C:\\Program Files\\Q\\V.exe", true, u"C:\\Program Files\\Q\\V.exe"},
    {"quoted path with blanks", u"\"C:\\Program Files\\Q\\V.exe\"", true, u"C:\\Program Files\\Q\\V.exe"},
    {"mixed-case extension", u"C:\\Q\\V.Exe", false, std::nullopt},
    {"already done", u"-", false, std::nullopt},
    {"empty", u"", false, std::nullopt},
    {"arguments after the path", u"C:\\Q\\V.exe /x", true, std::nullopt},
    {"arguments after a quoted path", u"\"C:\\Q\\V.exe\" /x", true, std::nullopt},
    {"two quoted words", u"\"C:\\Q\\V.exe\" \"D:\\e.exe\"", true, std::nullopt},
    {".exe inside the name only", u"C:\\Q\\V.exe.txt", true, std::nullopt},
    {"lone quotation mark", u"\"", false, std::nullopt},
};

TEST(HandOver, TakesOnlyAProgramPathEndingInExe) {
  for (const Case& c : kCases) {
    EXPECT_EQ(IsHandOverValue(c.cmd), c.handOver) << c.name;
    EXPECT_EQ(HandOverProgramPath(c.cmd), c.program) << c.name;
  }
}

TEST(HandOver, CommandQuotesThePath) {
  EXPECT_EQ(QuotedProgramCommand(u"C:\\Program Files\\Q\\V.exe"), u"\"C:\\Program Files\\Q\\V.exe\"");
}

}  // namespace
