#include "options/user_data_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "\Quenvarlisk\settings.ini" is 25 units: with the zero, a folder of 234 fits.
TEST(ComposeUserDataPath, WholeWithinTheCapacityOrNotAtAll) {
  struct Case {
    std::size_t folderLength;
    std::u16string fileName;
    bool fits;
  };
  const Case cases[] = {
      {3, u"settings.ini", true},  {234, u"settings.ini", true}, {235, u"settings.ini", false},
      {237, u"setup.ini", true},   {238, u"setup.ini", false},   {246, u"", true},
      {247, u"", false},           {259, u"", false},            {400, u"settings.ini", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folderLength);
    // The length counts "C:", so the whole path is that length plus the suffix plus the zero. 234
    // + 25 + 1 = 260, setup.ini (22 units) allows 237, and "\Quenvarlisk\" alone (13 units) allows
    // 246.
    const std::u16string folder = u"C:" + std::u16string(c.folderLength - 2, u'a');
    char16_t path[kUserPathCapacity];
    // The buffer is preset to 'x', so a failure must actively write an empty string rather than
    // leave the buffer untouched.
    path[0] = u'x';
    EXPECT_EQ(ComposeUserDataPath(folder.c_str(), c.fileName, path), c.fits);
    const std::u16string expected = c.fits ? folder + u"\\Quenvarlisk\\" + c.fileName : u"";
    EXPECT_EQ(std::u16string(path), expected);  // never cut
  }
}

}  // namespace
