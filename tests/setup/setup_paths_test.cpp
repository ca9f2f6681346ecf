/*
 * Checks the path helpers of setup: the package setup.ini beside a module, the per-user data
 * folder, and files in that folder, including the length limits at which each helper returns an
 * empty string.
 */
#include "setup/setup_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SetupPaths, PackageSetupIniLiesBesideTheProgram) {
  struct Case {
    std::u16string modulePath;
    std::u16string expected;
  };
  // The drive and separator are 3 units, plus 246, so folder plus \setup.ini is 259 units; one
  // more folder unit makes the ini path 260 units, which returns empty.
  const std::u16string longFolder = u"C:\\" + std::u16string(246, u'f');  // 249 units
  const Case cases[] = {
      {u"C:\\pkg\\x64\\setup-x64.exe", u"C:\\pkg\\x64\\setup.ini"},
      {u"C:\\setup.exe", u"C:\\setup.ini"},
      {u"setup.exe", u""},
      {longFolder + u"\\setup.exe", longFolder + u"\\setup.ini"},        // 259 units: fits
      {longFolder + u"f\\setup.exe", u""},                                  // 260 would be cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(setup::PackageSetupIniPath(c.modulePath), c.expected) << c.modulePath.size();
  }
}

TEST(SetupPaths, UserFilesAreNamedAfterFilenameAndNeverCut) {
  const std::u16string folder = setup::UserDataFolderIn(u"C:\\users\\ana\\AppData\\Local");
  EXPECT_EQ(folder, u"C:\\users\\ana\\AppData\\Local\\Quenvarlisk\\");
  EXPECT_EQ(setup::UserFilePath(folder, u"Tavel", u".ini"), folder + u"Tavel.ini");
  EXPECT_EQ(setup::UserFilePath(folder, u"", u".ini"), folder + u".ini");
  EXPECT_EQ(setup::UserFilePath(folder, u"", u"setup.ini"), folder + u"setup.ini");

  // Sized so folder, stem and .ini total exactly 263 units, the longest accepted; one more stem
  // unit returns empty.
  const std::u16string stem(263 - folder.size() - 4, u's');
  EXPECT_EQ(setup::UserFilePath(folder, stem, u".ini").size(), 263u);
  EXPECT_EQ(setup::UserFilePath(folder, stem + u"s", u".ini"), u"");
  EXPECT_EQ(setup::UserFilePath(u"", u"Tavel", u".ini"), u"");

  EXPECT_EQ(setup::UserDataFolderIn(std::u16string(246, u'a')).size(), 259u);
  EXPECT_EQ(setup::UserDataFolderIn(std::u16string(247, u'a')), u"");
  EXPECT_EQ(setup::UserDataFolderIn(u""), u"");
}

}  // namespace
