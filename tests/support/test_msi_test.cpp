// Packages made by tavelquin_add_test_msi under wine's real Windows Installer:
// the Uninstall entry they register, and their removal.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace {

using namespace std::chrono_literals;

// A registry value's type with its data read as wide text, which is meaningful for string types.
struct Value {
  DWORD type = REG_NONE;
  std::wstring text;
};

std::optional<Value> ReadValue(const std::wstring& key, const wchar_t* name) {
  wchar_t buffer[1024] = {};
  // One wchar_t is kept out of the size passed in, so the zeroed buffer still ends in a zero when
  // a value fills the rest.
  DWORD bytes = sizeof(buffer) - sizeof(wchar_t);
  DWORD type = 0;
  // RRF_NOEXPAND returns REG_EXPAND_SZ data unexpanded and keeps that type, which the
  // UninstallString check relies on.
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, buffer,
                   &bytes) != ERROR_SUCCESS) {
    // A missing key or value, or a value larger than the buffer, all give nullopt.
    return std::nullopt;
  }
  return Value{type, buffer};
}

bool KeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

// Runs msiexec with a 120 s limit and prints the time taken; nullopt means it did not finish in
// time.
std::optional<DWORD> Msiexec(const std::wstring& arguments, const char* what) {
  const auto start = std::chrono::steady_clock::now();
  const auto result = windriver::RunAndWait(L"C:\\windows\\system32\\msiexec.exe", arguments, 120s);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  std::cout << what << ": " << ms.count() << " ms\n";
  return result;
}

struct Package {
  const char* file;
  const wchar_t* code;
  const wchar_t* uninstallKey;  // as the 64-bit registry view shows it
  const wchar_t* installedFile;
  const wchar_t* contact;       // nullptr: no ARPCONTACT in the package
  const wchar_t* removal;       // msiexec switches after /X{code}
};

// Lets gtest print a parameter as its file name.
void PrintTo(const Package& package, std::ostream* out) { *out << package.file; }

class TestPackage : public ::testing::TestWithParam<Package> {};

// Installs the package silently, checks its Uninstall entry and installed file, then removes it
// with the case's switches and checks that both are gone.
TEST_P(TestPackage, RegistersItsUninstallEntryAndIsRemovedAgain) {
  const Package& p = GetParam();
  // The product code is the last part of the entry's key, below the Uninstall key for that
  // architecture.
  const std::wstring key = std::wstring(p.uninstallKey) + L"\\" + p.code;
  const std::wstring msi = testing_support::WindowsPath(std::string(TEST_BINARY_DIR) + "/" + p.file);
  ASSERT_EQ(Msiexec(L"/i \"" + msi + L"\" /qn", "install"), 0u);

  ASSERT_TRUE(KeyExists(key));
  EXPECT_EQ(ReadValue(key, L"DisplayName")->text, L"Tavelquin Test Package");
  EXPECT_EQ(ReadValue(key, L"DisplayVersion")->text, L"1.2.3");
  const auto uninstall = ReadValue(key, L"UninstallString");
  ASSERT_TRUE(uninstall);
  EXPECT_EQ(uninstall->text, std::wstring(L"MsiExec.exe /I") + p.code);
  EXPECT_EQ(uninstall->type, static_cast<DWORD>(REG_EXPAND_SZ)) << "not REG_SZ";
  const auto contact = ReadValue(key, L"Contact");
  // Contact must exist even without ARPCONTACT; the x86 package sets none and expects it empty.
  ASSERT_TRUE(contact) << "an empty value without ARPCONTACT";
  EXPECT_EQ(contact->text, p.contact != nullptr ? p.contact : L"");
  EXPECT_NE(GetFileAttributesW(p.installedFile), INVALID_FILE_ATTRIBUTES);

  // /X with the product code removes the package; x64 adds /passive and x86 adds /qn.
  ASSERT_EQ(Msiexec(std::wstring(L"/X") + p.code + L" " + p.removal, "remove"), 0u);
  EXPECT_FALSE(KeyExists(key));
  EXPECT_EQ(GetFileAttributesW(p.installedFile), INVALID_FILE_ATTRIBUTES);
}

INSTANTIATE_TEST_SUITE_P(
    Msi, TestPackage,
    ::testing::Values(
        Package{"test-package-x64.msi", L"{5D1C0B6E-3F0A-4C59-9A51-6E0D3C7B2A01}",
                L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                L"C:\\Program Files\\Tavelquin Test\\readme.txt", L"Tavelquin project", L"/passive"},
        Package{"test-package-x86.msi", L"{5D1C0B6E-3F0A-4C59-9A51-6E0D3C7B2A02}",
                L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                L"C:\\Program Files (x86)\\Tavelquin Test\\notes.txt", nullptr, L"/qn"}),
    [](const ::testing::TestParamInfo<Package>& info) {
      // Names the cases x64 and x86 by index, in the order of the values above.
      return info.index == 0 ? std::string("x64") : std::string("x86");
    });

}  // namespace
