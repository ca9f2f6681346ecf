// How the real program reads its setup.ini, seen through what its /Uninstall
// mode finds and writes: the Setup texts compose the question, the OldVersions
// values name what is found, Filename names the result file.
#include <gtest/gtest.h>

#include <string>

#include "tests/setup/setup_program.h"

namespace {

using namespace setup_testing;

const UninstallEntry kOldTavel{L"{0C1D}", u"Old Tavel", u"Tavel Press", u"MsiExec.exe /I{0C1D}"};

// A line "pad=..." that makes a section of `lines` return exactly `total` units
// from the section call (each line counts with its terminator).
std::u16string PadLine(const Lines& lines, std::size_t total) {
  std::size_t used = 0;
  for (const std::u16string& line : lines) used += line.size() + 1;
  return u"pad=" + std::u16string(total - used - 5, u'p');
}

TEST(SetupIni, SectionsReachTheModesAsTheProfileCallsGiveThem) {
  const Lines texts{u"MsgOldVersionFound1=Found", u"MsgOldVersionBy=by", u"MsgOldVersionFound2=?"};
  const Lines fit9997{u"v=Old Tavel", PadLine({u"v=Old Tavel"}, 9997)};
  const Lines fit9998{u"v=Old Tavel", PadLine({u"v=Old Tavel"}, 9998)};
  struct Case {
    const char* what;
    Lines setup;
    Lines oldVersions;
    DWORD exitCode;
    std::u16string message;
  };
  const Case cases[] = {
      {"a=b=c splits at the first equals sign",
       {u"MsgOldVersionFound1=a=b=c", u"MsgOldVersionBy==", u"MsgOldVersionFound2="}, {u"v=Old Tavel"}, 1,
       u"a=b=c 'Old Tavel' = 'Tavel Press'"},
      {"a line beginning with = has the empty key", texts, {u"=Old Tavel"}, 1,
       u"Found 'Old Tavel' by 'Tavel Press'?"},
      {"a line without = is ignored", texts, {u"Old Tavel"}, 0, u""},
      {"the first of duplicate Setup keys wins",
       {u"MsgOldVersionFound1=Found", u"MsgOldVersionFound1=Second", u"MsgOldVersionBy=by", u"MsgOldVersionFound2=?"},
       {u"v=Old Tavel"}, 1, u"Found 'Old Tavel' by 'Tavel Press'?"},
      {"every duplicate OldVersions key counts", texts, {u"v=Other", u"v=Old Tavel"}, 1,
       u"Found 'Old Tavel' by 'Tavel Press'?"},
      // The question comes back as composed: its leading blank, and the
      // quotation marks that enclose it whole, stay.
      {"Setup keys match in exact case", {u"msgoldversionfound1=Found", u"MsgOldVersionBy=by", u"MsgOldVersionFound2=?"},
       {u"v=Old Tavel"}, 1, u" 'Old Tavel' by 'Tavel Press'?"},
      {"a section of 9,997 units is read", texts, fit9997, 1, u"Found 'Old Tavel' by 'Tavel Press'?"},
      {"a section of 9,998 units is ignored whole", texts, fit9998, 0, u""},
      {"an overfull Setup section leaves every text empty",
       {u"MsgOldVersionFound1=Found", u"big=" + std::u16string(12000, u'b')}, {u"v=Old Tavel"}, 1,
       u" 'Old Tavel'  'Tavel Press'"},
  };
  StageUninstallEntry(kOldTavel);
  SetupFolder setup({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines ini{u"[Setup]", u"Filename=Tavel"};
    ini.insert(ini.end(), c.setup.begin(), c.setup.end());
    ini.push_back(u"[OldVersions]");
    ini.insert(ini.end(), c.oldVersions.begin(), c.oldVersions.end());
    setup.WriteSetupIni(ini);
    RemoveResultFiles(u"Tavel");
    ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), c.exitCode);
    EXPECT_EQ(ResultText(u"Tavel", u"Tavel_failure", u"OldVersionMessage"), c.message);
  }
}

TEST(SetupIni, FilenameIsReadWhateverItsCaseAndFromTheProgramsOwnFolder) {
  StageUninstallEntry(kOldTavel);
  SetupFolder setup({u"[setup]", u"FILENAME=Own", u"[OldVersions]", u"v=Old Tavel"});
  WriteIniFile(setup.root() / "setup.ini", {u"[Setup]", u"Filename=Top", u"[OldVersions]", u"v=Old Tavel"});
  ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), 1u);
  EXPECT_EQ(ResultText(u"Own", u"Own_failure", u"OldVersion"), u"Old Tavel");
  EXPECT_FALSE(std::filesystem::exists(UserDataFolder() / "Top.ini"));
}

TEST(SetupIni, FilenameTooLongForItsBufferCountsAsMissing) {
  // 256 characters: cut to 255 it would name another file.
  StageUninstallEntry(kOldTavel);
  SetupFolder setup({u"[Setup]", u"Filename=" + std::u16string(256, u'n'), u"[OldVersions]", u"v=Old Tavel"});
  ASSERT_EQ(setup.Run(L"/x64 /Uninstall "), 1u);
  EXPECT_EQ(ResultText(u"", u"_failure", u"OldVersion"), u"Old Tavel");
}

}  // namespace
