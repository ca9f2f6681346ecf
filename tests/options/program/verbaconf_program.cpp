/*
 * Gives the tests a staged copy of the program under C:\Tavelquin, the paths of its ini files
 * inside the prefix's local application-data folder, byte-level file helpers, and ways to start
 * the copy and find its options dialog. StageVerbaconf must run before StagedVerbaconf is started.
 * UserDataFolder asks the shell again on each call, so SettingsIni and SetupIni follow any change
 * to the registered folder. StartOptions starts the copy and waits for the dialog by caption,
 * dialog class and process, and CancelAndExpectExit closes it.
 */
#include "verbaconf_program.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/loopback_http_server.h"

namespace verbaconf_test {

namespace fs = std::filesystem;

fs::path StageRoot() { return L"C:\\Tavelquin"; }

std::wstring StagedVerbaconf() { return (StageRoot() / L"x64" / L"Verbaconf64.exe").wstring(); }

void StageVerbaconf() {
  fs::create_directories(StageRoot() / L"x64");
  // overwrite_existing replaces a copy left by an earlier test, where plain copy_file would throw.
  fs::copy_file(VerbaconfPath(), StagedVerbaconf(), fs::copy_options::overwrite_existing);
}

fs::path UserDataFolder() {
  wchar_t local[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local);
  return fs::path(local) / L"Quenvarlisk";
}

fs::path SettingsIni() { return UserDataFolder() / L"settings.ini"; }
fs::path SetupIni() { return UserDataFolder() / L"setup.ini"; }

void RemoveUserDataFolder() {
  std::error_code ignored;
  // The error_code overload does not throw, so a folder that is already absent is no error.
  fs::remove_all(UserDataFolder(), ignored);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file is read in binary, so byte order marks and CR LF pairs compare exactly against
  // the expected bytes.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Utf16Bytes(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t unit : text) {
    // Low byte first, as UTF-16LE: L'A' (0x0041) gives 0x41 then 0x00.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

bool UninstallEntryExists(const std::wstring& subKey) {
  const std::wstring path = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + subKey;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

void PointVersionPingNowhere() {
  const std::wstring address = L"127.0.0.1:" + std::to_wstring(testing_support::RefusingPort());
  SetEnvironmentVariableW(L"TAVELQUIN_VERSION_SERVER", address.c_str());
}

HWND WaitForOptionsDialog(DWORD process, windriver::Milliseconds timeout) {
  return windriver::WaitForWindow({.caption = L"Tavelquin Options", .className = L"#32770", .process = process},
                                  timeout);
}

OptionsRun StartOptions(const std::wstring& arguments, const std::wstring& folder) {
  OptionsRun run;
  run.program = windriver::Program::Start(StagedVerbaconf(), arguments, folder);
  // When the program did not start, dialog stays nullptr and no wait is made.
  if (run.program.started()) run.dialog = WaitForOptionsDialog(run.program.id());
  return run;
}

void ClickLink(HWND link) {
  RECT client{};
  GetClientRect(link, &client);
  // Six pixels in from the left edge, halfway down: a client area 20 pixels high gives the point
  // (6, 10).
  const LPARAM at = MAKELPARAM(6, client.bottom / 2);
  PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(link, WM_LBUTTONUP, 0, at);
}

void CancelAndExpectExit(OptionsRun& run) {
  windriver::Click(run.Control(IDCANCEL));
  EXPECT_EQ(run.program.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace verbaconf_test
