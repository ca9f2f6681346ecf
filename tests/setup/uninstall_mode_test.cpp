// The /Uninstall mode of the real program against the Uninstall key of the
// case's private prefix.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/temp_folder.h"
#include "tests/setup/setup_program.h"

namespace {

using namespace setup_testing;

// Builds a setup.ini whose [Setup] lines give the file name and the three message parts, then
// appends the given lines under [OldVersions]; an empty list leaves that section present but
// empty. The expected questions are put together from these parts: "Found", " 'Tavel Latin 1.0' ",
// "by", " 'Tavel Press'" and ", remove it?" give "Found 'Tavel Latin 1.0' by 'Tavel Press', remove
// it?", and a left-out contact drops the middle part.
Lines SetupIni(const Lines& oldVersions) {
  Lines ini{u"[Setup]", u"Filename=Tavel", u"MsgOldVersionFound1=Found", u"MsgOldVersionBy=by",
            u"MsgOldVersionFound2=, remove it?", u"[OldVersions]"};
  ini.insert(ini.end(), oldVersions.begin(), oldVersions.end());
  return ini;
}

// The three OldVersion values the program writes to the Tavel_failure section. The defaulted
// comparison lets a whole record be checked at once, and a default Failure with all three texts
// empty is what the cases that find nothing expect.
struct Failure {
  std::u16string oldVersion;
  std::u16string uninstallCmd;
  std::u16string message;
  bool operator==(const Failure&) const = default;
};

// Lets gtest print a Failure when a comparison fails; each UTF-16 unit is cut to one char, so only
// ASCII text prints readably.
void PrintTo(const Failure& f, std::ostream* out) {
  const auto narrow = [](const std::u16string& s) { return std::string(s.begin(), s.end()); };
  *out << "{" << narrow(f.oldVersion) << " | " << narrow(f.uninstallCmd) << " | " << narrow(f.message) << "}";
}

Failure RecordedFailure() {
  return {ResultText(u"Tavel", u"Tavel_failure", u"OldVersion"),
          ResultText(u"Tavel", u"Tavel_failure", u"OldVersionUninstallCmd"),
          ResultText(u"Tavel", u"Tavel_failure", u"OldVersionMessage")};
}

TEST(UninstallMode, FindsTheListedEntryByItsExactName) {
  // Each staged entry gives a key name, display name, contact and uninstall command, and each
  // covers one rule of the search: {B} has a trailing blank, {C} a contact of two characters, {D}
  // a contact and command of 256 units, and {E} a display name of 256 units.
  StageUninstallEntry({L"{A}", u"Tavel Latin 1.0", u"Tavel Press", u"MsiExec.exe /I{A}"});
  StageUninstallEntry({L"{B}", u"Tavel Greek 1.0 ", u"Tavel Press", u"MsiExec.exe /I{B}"});
  StageUninstallEntry({L"{C}", u"Tavel Short", u"AB", u"MsiExec.exe /I{C}"});
  StageUninstallEntry({L"{D}", u"Tavel Long Contact", std::u16string(256, u'c'), std::u16string(256, u'u')});
  StageUninstallEntry({L"{E}", std::u16string(256, u'n'), u"Tavel Press", u"MsiExec.exe /I{E}"});
  StageUninstallEntry({L"{F}", u"Tavel Bare", u"", u""});
  StageUninstallEntry({L"{Q}", u"\"Tavel Quoted\"", u"\"Tavel Press\"", u"\"C:\\Old Tavel\\unins000.exe\""});
  StageUninstallEntry({L"{S}", u"'Tavel Single'", u"AB", u"'C:\\Old Tavel\\unins000.exe'"});
  const Failure none{};
  struct Case {
    const char* what;
    Lines oldVersions;
    DWORD exitCode;
    Failure failure;
  };
  const Case cases[] = {
      {"found with its contact", {u"a=Other", u"b=Tavel Latin 1.0"}, 1,
       {u"Tavel Latin 1.0", u"MsiExec.exe /I{A}", u"Found 'Tavel Latin 1.0' by 'Tavel Press', remove it?"}},
      {"a contact of two characters is left out", {u"a=Tavel Short"}, 1,
       {u"Tavel Short", u"MsiExec.exe /I{C}", u"Found 'Tavel Short', remove it?"}},
      {"texts too long for their buffers count as missing", {u"a=Tavel Long Contact"}, 1,
       {u"Tavel Long Contact", u"", u"Found 'Tavel Long Contact', remove it?"}},
      {"an entry without contact or command", {u"a=Tavel Bare"}, 1,
       {u"Tavel Bare", u"", u"Found 'Tavel Bare', remove it?"}},
      {"quotation marks come back as written", {u"a=\"Tavel Quoted\""}, 1,
       {u"\"Tavel Quoted\"", u"\"C:\\Old Tavel\\unins000.exe\"",
        u"Found '\"Tavel Quoted\"' by '\"Tavel Press\"', remove it?"}},
      {"so do single quotation marks", {u"a='Tavel Single'"}, 1,
       {u"'Tavel Single'", u"'C:\\Old Tavel\\unins000.exe'", u"Found ''Tavel Single'', remove it?"}},
      {"letter case differs", {u"a=tavel latin 1.0"}, 0, none},
      {"the installed name has a trailing blank", {u"a=Tavel Greek 1.0"}, 0, none},
      {"a display name too long for its buffer is passed over", {u"a=" + std::u16string(256, u'n')}, 0, none},
      {"an empty OldVersions section", {}, 0, none},
  };
  // One setup folder serves every case. The ini is rewritten and the previous case's result files
  // are removed each round, so a case that finds nothing cannot read the failure left by the case
  // before it.
  SetupFolder setup({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup.WriteSetupIni(SetupIni(c.oldVersions));
    RemoveResultFiles(u"Tavel");
    // ASSERT returns from the test on a wrong exit code, so the cases after it are not run.
    ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), c.exitCode);
    EXPECT_EQ(RecordedFailure(), c.failure);
    // The view searched, for the removal to search again.
    EXPECT_EQ(ResultText(u"Tavel", u"Tavel_failure", u"OldVersionView"), c.exitCode == 1 ? u"64" : u"");
    // When nothing is found, the user data Tavel.ini must not be created at all.
    if (c.exitCode == 0) {
      EXPECT_FALSE(std::filesystem::exists(UserDataFolder() / "Tavel.ini"));
    }
  }
}

TEST(UninstallMode, FindsAnOlderProductInstalledByTheWindowsInstaller) {
  ASSERT_EQ(InstallOldProduct(), 0u);
  // kOldProductName is taken without its last element, the terminating zero of the array.
  const std::u16string name(kOldProductName, kOldProductName + std::size(kOldProductName) - 1);
  SetupFolder setup(SetupIni({u"a=Other", u"old=" + name}));
  ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), 1u);
  // The expected command has the same MsiExec.exe /I form as the staged entries, followed by the
  // product's code.
  const std::u16string uninstallCmd = u"MsiExec.exe /I" + std::u16string(kOldProductCode.begin(), kOldProductCode.end());
  EXPECT_EQ(RecordedFailure(),
            (Failure{name, uninstallCmd, u"Found '" + name + u"' by '" + kOldProductContact + u"', remove it?"}));
}

// Neither the ini message parts nor the entry texts are read as format strings: every %s, %d, %n,
// %ls and %% arrives as written, joined in the same order as in SetupIni's example.
TEST(UninstallMode, PercentSignsInEveryTextReachTheQuestionUnchanged) {
  StageUninstallEntry({L"{A}", u"Tavel 100%", u"%s & %d Press", u"MsiExec.exe /I{A}"});
  SetupFolder setup({u"[Setup]", u"Filename=Tavel", u"MsgOldVersionFound1=%s%d%n 100%", u"MsgOldVersionBy=%ls",
                     u"MsgOldVersionFound2=%% %", u"[OldVersions]", u"v=Tavel 100%"});
  ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), 1u);
  EXPECT_EQ(ResultText(u"Tavel", u"Tavel_failure", u"OldVersionMessage"),
            u"%s%d%n 100% 'Tavel 100%' %ls '%s & %d Press'%% %");
}

TEST(UninstallMode, GreekNamesSurviveTheResultFile) {
  const std::u16string name = u"Παλαιὸς Ταβέλ 1.0";
  const std::u16string contact = u"Ἐκδόσεις Ταβέλ";
  StageUninstallEntry({L"{G}", name, contact, u"MsiExec.exe /I{G}"});
  SetupFolder setup({u"[Setup]", u"Filename=Tavel", u"MsgOldVersionFound1=Βρέθηκε", u"MsgOldVersionBy=ἀπὸ",
                     u"MsgOldVersionFound2=;", u"[OldVersions]", u"v=" + name});
  ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), 1u);
  // FF FE at the start is the UTF-16 little-endian byte order mark; the size check keeps the two
  // reads inside the file.
  const auto bytes = testing_support::ReadBytes(UserDataFolder() / "Tavel.ini");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  EXPECT_EQ(RecordedFailure(),
            (Failure{name, u"MsiExec.exe /I{G}", u"Βρέθηκε '" + name + u"' ἀπὸ '" + contact + u"';"}));
}

// With the whole Uninstall key gone, the search ends with exit code 0 and writes no result file.
TEST(UninstallMode, WithoutUninstallKeyFindsNothing) {
  DeleteRegistryTree(kUninstallKey);
  SetupFolder setup(SetupIni({u"v=Tavel"}));
  EXPECT_EQ(setup.Run(L"/x64 /Uninstall "), 0u);
  EXPECT_FALSE(std::filesystem::exists(UserDataFolder() / "Tavel.ini"));
}

}  // namespace
