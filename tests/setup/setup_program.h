#pragma once
// The real setup-x64.exe, run as a user would: copied into a folder of its own
// beside the setup.ini the test writes, in the case's private wine prefix.
// What it leaves is read back from the user folder and the registry.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/temp_folder.h"

namespace setup_testing {

using Lines = std::vector<std::u16string>;

// A profile file of these lines, in UTF-16LE with its byte-order mark.
void WriteIniFile(const std::filesystem::path& file, const Lines& lines);

// The user folder setup writes to: %LOCALAPPDATA%\Quenvarlisk.
std::filesystem::path UserDataFolder();

// A value of the result file <Filename>.ini as the profile call reads it.
std::u16string ResultText(const std::u16string& filename, const std::u16string& section, const std::u16string& key);
// The "key=value" lines of a whole section of the result file, in order.
std::vector<std::u16string> ResultSection(const std::u16string& filename, const std::u16string& section);
// Removes <Filename>.ini and <Filename>.log from the user folder.
void RemoveResultFiles(const std::u16string& filename);

// setup-x64.exe in the folder x64 of a fresh folder, beside its setup.ini.
class SetupFolder {
 public:
  explicit SetupFolder(const Lines& setupIni);
  void WriteSetupIni(const Lines& setupIni) const;
  // Runs the program from the fresh folder; its exit code, or none when it
  // did not end in time.
  std::optional<DWORD> Run(const std::wstring& arguments) const;
  // Copies another built program beside setup-x64.exe.
  std::filesystem::path AddProgram(const std::wstring& builtPath) const;
  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path x64() const { return folder_.path() / "x64"; }

 private:
  testing_support::TempFolder folder_;
};

// HKEY_LOCAL_MACHINE in the test's own (64-bit) view.
void SetRegistryValue(const std::wstring& key, const std::wstring& name, DWORD type, const void* data, DWORD bytes);
void SetRegistryText(const std::wstring& key, const std::wstring& name, const std::u16string& text);
void DeleteRegistryTree(const std::wstring& key);
bool RegistryKeyExists(const std::wstring& key);

inline const std::wstring kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The same key in the 32-bit view, as the test's 64-bit process reaches it.
inline const std::wstring kUninstallKey32 = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// An entry of the Uninstall key as an installer leaves it; empty texts are
// left out.
struct UninstallEntry {
  std::wstring subKey;
  std::u16string displayName;
  std::u16string contact;
  std::u16string uninstallString;
};
void StageUninstallEntry(const UninstallEntry& entry, const std::wstring& uninstallKey = kUninstallKey);

// The older product of the test packages (packages/old_product.msi), its
// contact from ARPCONTACT.
inline constexpr char kOldProductName[] = "Tavelquin Old Test";
inline constexpr char16_t kOldProductContact[] = u"tests.example";
inline const std::wstring kOldProductCode = L"{C59C0ED5-A945-4BA1-8EE6-62FC6FF353CF}";
// Installs it for real with the Windows Installer; msiexec's exit code.
std::optional<DWORD> InstallOldProduct();

}  // namespace setup_testing
