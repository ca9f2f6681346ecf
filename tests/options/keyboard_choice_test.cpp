/*
 * Tests three helpers behind the keyboard buttons. One chooses a Latin layout package from a text,
 * one finds the package root from the program's path, and one builds the quoted setup command for
 * a package under that root.
 */
#include "options/keyboard_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChooseLatinPackage, SubstringTestsInTheirOrder) {
  struct Case {
    std::u16string text;
    KeyboardPackage package;
  };
  // Matching is case-sensitive and tries AZERTY, then QWERTY, then QWERTZ, so QWERTZ wins only
  // when the other two are absent. Anything else, the empty text included, falls back to QWERTY.
  const Case cases[] = {
      {u"QWERTY layout", KeyboardPackage::LatinQwerty},
      {u"QWERTZ layout", KeyboardPackage::LatinQwertz},
      {u"AZERTY layout", KeyboardPackage::LatinAzerty},
      {u"QWERTZ AZERTY", KeyboardPackage::LatinAzerty},
      {u"QWERTY AZERTY", KeyboardPackage::LatinAzerty},
      {u"QWERTZ QWERTY", KeyboardPackage::LatinQwerty},
      {u"azerty layout", KeyboardPackage::LatinQwerty},
      {u"qwertz", KeyboardPackage::LatinQwerty},
      {u"", KeyboardPackage::LatinQwerty},
      {u"Dvorak", KeyboardPackage::LatinQwerty},
      {u"xxQWERTZxx", KeyboardPackage::LatinQwertz},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLatinPackage(c.text), c.package) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(PackageRootFolder, TheFolderOfTheThirtyTwoBitBuild) {
  struct Case {
    std::u16string program;
    std::u16string root;
  };
  // The file name is dropped, then one trailing folder named x64 in either case. "x640" is kept,
  // "C:\x64\..." gives "C:", and a bare file name gives an empty root.
  const Case cases[] = {
      {u"C:\\Program Files (x86)\\Tavelquin\\Verbaconf32.exe", u"C:\\Program Files (x86)\\Tavelquin"},
      {u"C:\\Program Files (x86)\\Tavelquin\\x64\\Verbaconf64.exe", u"C:\\Program Files (x86)\\Tavelquin"},
      {u"C:\\Tavelquin\\X64\\Verbaconf64.exe", u"C:\\Tavelquin"},
      {u"C:\\Tavelquin\\x640\\Verbaconf64.exe", u"C:\\Tavelquin\\x640"},
      {u"C:\\x64\\Verbaconf64.exe", u"C:"},
      {u"C:\\Verbaconf32.exe", u"C:"},
      {u"Verbaconf32.exe", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackageRootFolder(c.program), c.root) << std::string(c.program.begin(), c.program.end());
  }
}

TEST(InstallerCommand, QuotedSetupInThePackageFolder) {
  struct Case {
    KeyboardPackage package;
    std::u16string command;
  };
  const Case cases[] = {
      {KeyboardPackage::LatinQwerty, u"\"C:\\Program Files\\Tavelquin\\LatinKeyboardQWERTY\\setup.exe\""},
      {KeyboardPackage::LatinQwertz, u"\"C:\\Program Files\\Tavelquin\\LatinKeyboardQWERTZ\\setup.exe\""},
      {KeyboardPackage::LatinAzerty, u"\"C:\\Program Files\\Tavelquin\\LatinKeyboardAZERTY\\setup.exe\""},
      {KeyboardPackage::Greek, u"\"C:\\Program Files\\Tavelquin\\GreekKeyboard\\setup.exe\""},
  };
  for (const Case& c : cases) {
    // The root, the package's folder and setup.exe are wrapped in double quotes, so a root with
    // spaces stays one program path.
    EXPECT_EQ(InstallerCommand(u"C:\\Program Files\\Tavelquin", c.package), c.command);
  }
  // No root, no command: never a path looked up in the current directory.
  EXPECT_EQ(InstallerCommand(u"", KeyboardPackage::Greek), u"");
}

}  // namespace
