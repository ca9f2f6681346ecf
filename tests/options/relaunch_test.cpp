/*
 * Checks the 32-bit build's start decision. SixtyFourBitBuildPath maps the program's own path to
 * x64\Verbaconf64.exe beside it, RelaunchCommandLine quotes that path and appends the arguments,
 * and DecideRelaunch combines both with the WOW64 flag and the show command. Results are compared
 * by value: an exact string, or no relaunch at all.
 */
#include "options/relaunch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct PathCase {
  std::u16string ownPath;
  std::optional<std::u16string> sixtyFourBitPath;
};

// Only the last path component is replaced. "Copy of Verbaconf32.exe" and "Verbaconf32.EXE"
// qualify, "verbaconf32.exe" and "Verbaconf32exe" do not, and a folder named "Verbaconf32.old" is
// kept as it stands. Relative and UNC paths keep their form.
const PathCase kPathCases[] = {
    {u"C:\\Program Files (x86)\\Tavelquin\\Verbaconf32.exe",
     u"C:\\Program Files (x86)\\Tavelquin\\x64\\Verbaconf64.exe"},
    {u"C:\\Verbaconf32.old\\Verbaconf32.exe", u"C:\\Verbaconf32.old\\x64\\Verbaconf64.exe"},
    {u"C:\\Verbaconf32.old\\Verbaconf64.exe", std::nullopt},
    {u"C:\\Verbaconf32.old\\x64\\Verbaconf64.exe", std::nullopt},
    {u"C:\\Tools\\Verbaconf32.EXE", u"C:\\Tools\\x64\\Verbaconf64.exe"},
    {u"C:\\Tools\\Copy of Verbaconf32.exe", u"C:\\Tools\\x64\\Verbaconf64.exe"},
    {u"C:\\Tools\\verbaconf32.exe", std::nullopt},  // the test is case-sensitive
    {u"C:\\Tools\\Verbaconf32exe", std::nullopt},
    {u"Verbaconf32.exe", u"x64\\Verbaconf64.exe"},
    {u"\\\\server\\share\\Verbaconf32.exe", u"\\\\server\\share\\x64\\Verbaconf64.exe"},
};

TEST(Relaunch, OnlyTheOwnFileNameIsReplaced) {
  for (const auto& c : kPathCases) {
    SCOPED_TRACE(std::string(c.ownPath.begin(), c.ownPath.end()));
    EXPECT_EQ(SixtyFourBitBuildPath(c.ownPath), c.sixtyFourBitPath);
  }
}

TEST(Relaunch, LongPathsAreKeptWhole) {
  // A folder of 300 characters is longer than MAX_PATH, yet the result must hold it whole, with no
  // cut.
  const std::u16string folder = u"C:\\" + std::u16string(300, u'f') + u"\\";
  EXPECT_EQ(SixtyFourBitBuildPath(folder + u"Verbaconf32.exe"), folder + u"x64\\Verbaconf64.exe");
}

TEST(Relaunch, CommandLineQuotesThePathAndKeepsTheArguments) {
  // The path is always quoted and followed by one space, even when there are no arguments. The
  // arguments are copied verbatim, with their double space and quotes.
  EXPECT_EQ(RelaunchCommandLine(u"C:\\A B\\x64\\Verbaconf64.exe", u"/ShowOptions=true  \"x\""),
            u"\"C:\\A B\\x64\\Verbaconf64.exe\" /ShowOptions=true  \"x\"");
  EXPECT_EQ(RelaunchCommandLine(u"C:\\x64\\Verbaconf64.exe", u""), u"\"C:\\x64\\Verbaconf64.exe\" ");
}

// The whole decision of the 32-bit build's start: WOW64, the own file name,
// and the show state that goes with the command line.
TEST(Relaunch, HandedToTheSixtyFourBitBuildOnlyUnderWow64) {
  // These values equal the Win32 SW_ constants. DecideRelaunch passes the show command unchanged
  // into Relaunch.
  constexpr int kMinimized = 7;  // SW_SHOWMINNOACTIVE
  constexpr int kNormal = 1;     // SW_SHOWNORMAL
  struct Case {
    const char* name;
    bool underWow64;
    std::u16string ownPath;
    std::u16string commandLine;
    int showCommand;
    std::optional<Relaunch> expected;
  };
  const std::u16string folder = u"C:\\Program Files (x86)\\Tavelquin\\";
  // A relaunch is expected only under WOW64 with a qualifying own name. nullopt means the program
  // stays in this process.
  const Case cases[] = {
      {"32-bit build under WOW64", true, folder + u"Verbaconf32.exe", u"/ShowOptions=true", kMinimized,
       Relaunch{u"\"" + folder + u"x64\\Verbaconf64.exe\" /ShowOptions=true", kMinimized}},
      {"no arguments", true, folder + u"Verbaconf32.exe", u"", kNormal,
       Relaunch{u"\"" + folder + u"x64\\Verbaconf64.exe\" ", kNormal}},
      {"32-bit Windows", false, folder + u"Verbaconf32.exe", u"/ShowOptions=true", kNormal, std::nullopt},
      {"the 64-bit build itself", true, folder + u"x64\\Verbaconf64.exe", u"", kNormal, std::nullopt},
      {"renamed copy", true, folder + u"Options.exe", u"", kNormal, std::nullopt},
      {"only a folder named so", true, u"C:\\Verbaconf32.old\\Options.exe", u"", kNormal, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideRelaunch(c.underWow64, c.ownPath, c.commandLine, c.showCommand), c.expected) << c.name;
  }
}

}  // namespace
