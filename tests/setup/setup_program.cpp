/*
 * Drives the built setup-x64.exe for tests and reads back what it leaves. SetupFolder copies the
 * program into x64 of a temporary folder beside a UTF-16 setup.ini and runs it with the folder's
 * root as working directory. The free functions read the result profile in the user data folder,
 * stage and query HKEY_LOCAL_MACHINE, and install the older test product through msiexec. Every
 * result reader and RemoveResultFiles finds its file through UserDataFolder.
 */
#include "tests/setup/setup_program.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/support/helper_programs.h"
#include "tools/windriver/windriver.h"

namespace setup_testing {
namespace {

// char16_t and WCHAR are both 16-bit units on Windows, so the buffer is passed without conversion.
const WCHAR* Wide(const std::u16string& text) { return reinterpret_cast<const WCHAR*>(text.c_str()); }

std::filesystem::path ResultFile(const std::u16string& filename, const char16_t* suffix) {
  return UserDataFolder() / std::filesystem::path(filename + suffix);
}

}  // namespace

void WriteIniFile(const std::filesystem::path& file, const Lines& lines) {
  // U+FEFF comes first and is written as raw little-endian units, which marks the file as UTF-16LE
  // so the profile calls read it as Unicode.
  std::u16string text = u"\xFEFF";
  for (const std::u16string& line : lines) text += line + u"\r\n";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size() * 2));
}

std::filesystem::path UserDataFolder() {
  WCHAR folder[MAX_PATH] = {};
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
  return std::filesystem::path(folder) / L"Quenvarlisk";
}

std::u16string ResultText(const std::u16string& filename, const std::u16string& section, const std::u16string& key) {
  WCHAR text[1024] = {};
  const std::wstring path = ResultFile(filename, u".ini").wstring();
  // The empty default makes a missing key or file come back as an empty string. The returned
  // length excludes the terminator, so the result holds no trailing null.
  const DWORD length = GetPrivateProfileStringW(Wide(section), Wide(key), L"", text, 1024, path.c_str());
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

std::vector<std::u16string> ResultSection(const std::u16string& filename, const std::u16string& section) {
  std::vector<WCHAR> block(32768, 0);
  const std::wstring path = ResultFile(filename, u".ini").wstring();
  // The section arrives as null-terminated key=value strings placed back to back; the returned
  // length excludes the final terminator.
  const DWORD length = GetPrivateProfileSectionW(Wide(section), block.data(), 32768, path.c_str());
  std::vector<std::u16string> lines;
  for (DWORD start = 0; start < length;) {
    const std::u16string line(reinterpret_cast<const char16_t*>(block.data() + start));
    lines.push_back(line);
    // Steps past the line and its terminator, e.g. a=1 at offset 0 moves start to 4.
    start += static_cast<DWORD>(line.size()) + 1;
  }
  return lines;
}

void RemoveResultFiles(const std::u16string& filename) {
  // The error_code overload turns an absent file into no exception, so this works before any run
  // has written results.
  std::error_code ignored;
  std::filesystem::remove(ResultFile(filename, u".ini"), ignored);
  std::filesystem::remove(ResultFile(filename, u".log"), ignored);
}

// Creates x64 first, since copy_file needs the target folder to exist.
SetupFolder::SetupFolder(const Lines& setupIni) {
  std::filesystem::create_directories(x64());
  std::filesystem::copy_file(testing_support::WindowsPath(SETUP_X64_EXE), x64() / "setup-x64.exe");
  WriteSetupIni(setupIni);
}

void SetupFolder::WriteSetupIni(const Lines& setupIni) const { WriteIniFile(x64() / "setup.ini", setupIni); }

std::optional<DWORD> SetupFolder::Run(const std::wstring& arguments) const {
  // The working directory is the folder root, not x64; the result is nullopt after 60 seconds.
  return windriver::RunAndWait((x64() / "setup-x64.exe").wstring(), arguments, std::chrono::seconds(60),
                               root().wstring());
}

std::filesystem::path SetupFolder::AddProgram(const std::wstring& builtPath) const {
  const std::filesystem::path copy = x64() / std::filesystem::path(builtPath).filename();
  std::filesystem::copy_file(builtPath, copy, std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void SetRegistryValue(const std::wstring& key, const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
  HKEY handle = nullptr;
  // ASSERT returns from this void function on failure, so nothing is written to a key that did not
  // open.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
  RegCloseKey(handle);
}

void SetRegistryText(const std::wstring& key, const std::wstring& name, const std::u16string& text) {
  // The byte count includes the terminator: ab is 3 units, so 6 bytes.
  SetRegistryValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * 2));
}

void DeleteRegistryTree(const std::wstring& key) { RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str()); }

bool RegistryKeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

void StageUninstallEntry(const UninstallEntry& entry, const std::wstring& uninstallKey) {
  const std::wstring key = uninstallKey + L"\\" + entry.subKey;
  const std::pair<const wchar_t*, const std::u16string*> values[] = {
      {L"DisplayName", &entry.displayName}, {L"Contact", &entry.contact}, {L"UninstallString", &entry.uninstallString}};
  for (const auto& [name, text] : values) {
    // Empty texts write no value, so an entry without a contact has no Contact value at all.
    if (!text->empty()) SetRegistryText(key, name, *text);
  }
}

std::optional<DWORD> InstallOldProduct() {
  WCHAR system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring package = testing_support::WindowsPath(TEST_BINARY_DIR "/packages/old_product.msi");
  // /qn runs msiexec without any user interface; the result is nullopt if it takes more than 120
  // seconds.
  return windriver::RunAndWait(std::wstring(system) + L"\\msiexec.exe", L"/i \"" + package + L"\" /qn",
                               std::chrono::seconds(120));
}

}  // namespace setup_testing
