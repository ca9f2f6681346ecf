// CreateUnicodeIniFile and the platform's own profile calls after it.
#include "program_services/unicode_ini.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "../platform/profile_bytes.h"

namespace {

using testing_support::NarrowBytes;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Utf16Bytes;
using testing_support::WriteBytes;

// Utf16Bytes puts the two-byte mark first, so a fresh file is the mark, the 19 units of the
// comment and a CRLF, two bytes each: 2 + 38 + 4 = 44.
const std::vector<unsigned char> kFreshFile = Utf16Bytes(u"// UNICODE INI FILE\r\n");

// Copies unit by unit; wchar_t is 16 bits on Windows, so the text is unchanged.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

TEST(CreateUnicodeIniFile, MakesTheMarkAndTheCommentLine) {
  ASSERT_EQ(kFreshFile.size(), 2u + 38u + 4u);
  struct Case {
    const char* name;
    bool exists;
    std::vector<unsigned char> before;
  };
  // Whatever the file held before, in either encoding, it ends as exactly the fresh bytes, and a
  // missing file is made.
  const Case cases[] = {
      {"missing file", false, {}},
      {"single-byte file holding cmd=-", true, NarrowBytes("[RUN]\r\ncmd=-\r\n")},
      {"UTF-16 file holding a path", true, Utf16Bytes(u"[RUN]\r\ncmd=C:\\x\\Verbaconf64.exe\r\n")},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (c.exists) WriteBytes(folder.File("setup.ini"), c.before);
    CreateUnicodeIniFile(Wide(folder.File16("setup.ini")).c_str());
    EXPECT_EQ(ReadBytes(folder.File("setup.ini")), kFreshFile) << c.name;
  }
}

TEST(CreateUnicodeIniFile, ProfileWritesAfterItStayUtf16) {
  TempFolder folder;
  const std::wstring path = Wide(folder.File16("setup.ini"));
  const std::wstring value = L"C:\\\x0391\x03b8\x03b7\x03bd\x1f70\\Verbaconf64.exe";
  CreateUnicodeIniFile(path.c_str());
  // With the mark at the start, the platform's profile call writes the new section in UTF-16 below
  // the comment line, so the Greek letters come back unchanged.
  ASSERT_TRUE(WritePrivateProfileStringW(L"RUN", L"cmd", value.c_str(), path.c_str()));

  const auto bytes = ReadBytes(folder.File("setup.ini"));
  const std::u16string expected = u"// UNICODE INI FILE\r\n[RUN]\r\ncmd=" +
                                  std::u16string(value.begin(), value.end()) + u"\r\n";
  EXPECT_EQ(bytes, Utf16Bytes(expected));
  wchar_t read[260] = {};
  GetPrivateProfileStringW(L"RUN", L"cmd", L"", read, 260, path.c_str());
  EXPECT_EQ(std::wstring(read), value);
}

// The expected bytes are the old single-byte ones, so when the file cannot be deleted the function
// leaves it as it was.
TEST(CreateUnicodeIniFile, LeavesAFileThatCannotBeDeleted) {
  TempFolder folder;
  const auto before = NarrowBytes("[RUN]\r\ncmd=-\r\n");
  WriteBytes(folder.File("setup.ini"), before);
  const std::wstring path = Wide(folder.File16("setup.ini"));
  // Held open without FILE_SHARE_DELETE, the file cannot be deleted.
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  CreateUnicodeIniFile(path.c_str());
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(folder.File("setup.ini")), before);
}

// The function does not create a missing folder.
TEST(CreateUnicodeIniFile, MissingFolderMakesNothing) {
  TempFolder folder;
  CreateUnicodeIniFile(Wide(folder.File16("absent\\setup.ini")).c_str());
  EXPECT_FALSE(std::filesystem::exists(folder.File("absent")));
}

}  // namespace
