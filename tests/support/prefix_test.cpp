// Each program test case runs in a private wine prefix of its own, on the
// Windows version its name asks for.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "tests/support/wine_prefix.h"
#include "tools/windriver/windriver.h"

namespace {

// Both cases find the key missing and create it; in a shared prefix the later
// one would find the other's key.
class PrivatePrefix : public ::testing::TestWithParam<int> {};

TEST_P(PrivatePrefix, StartsWithoutTheKeysOfOtherCases) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tavelquin\\PrivateProbe", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
}

INSTANTIATE_TEST_SUITE_P(TwoCases, PrivatePrefix, ::testing::Values(1, 2));

using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);

std::pair<DWORD, DWORD> OwnVersion() {
  auto call = reinterpret_cast<RtlGetVersionCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  call(&info);
  return {info.dwMajorVersion, info.dwMinorVersion};
}

// What `ver` prints in a program started now.
std::string VersionOfAChild() {
  const auto result = windriver::RunAndWait(L"C:\\windows\\system32\\cmd.exe",
                                            L"/c ver > C:\\version.txt");
  if (result != 0u) return "";
  std::ifstream in("C:\\version.txt");
  std::string line, text;
  while (std::getline(in, line)) text += line;
  return text;
}

TEST(WindowsVersion, IsWindows10ByDefault) {
  EXPECT_EQ(OwnVersion(), std::make_pair(DWORD{10}, DWORD{0}));
  EXPECT_NE(VersionOfAChild().find("10.0"), std::string::npos);
}

TEST(WindowsVersion, CaseNamedWin81RunsOnIt) {
  EXPECT_EQ(OwnVersion(), std::make_pair(DWORD{6}, DWORD{3}));
}

TEST(WindowsVersion, SetForProgramsStartedAfterwards) {
  ASSERT_TRUE(testing_support::SetWindowsVersion(L"win81"));
  EXPECT_NE(VersionOfAChild().find("6.3"), std::string::npos);
  EXPECT_EQ(OwnVersion(), std::make_pair(DWORD{10}, DWORD{0}));
}

}  // namespace
