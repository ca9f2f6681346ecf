#pragma once
// Verbaconf64.exe as the program tests start it: a copy in the private wine
// prefix, laid out as shipped (the 64-bit build in "x64", the keyboard
// packages' folders beside it), the user's data folder of the prefix, and the
// options dialog found by its caption.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/windriver/windriver.h"
#include "verbaconf_path.h"

namespace verbaconf_test {

// C:\Tavelquin: the staged copy's root; the program is x64\Verbaconf64.exe.
std::filesystem::path StageRoot();
std::wstring StagedVerbaconf();
// Copies the program into the stage (once per test process).
void StageVerbaconf();

// <local application data>\Quenvarlisk of the prefix.
std::filesystem::path UserDataFolder();
std::filesystem::path SettingsIni();
std::filesystem::path SetupIni();
void RemoveUserDataFolder();

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The file's bytes; nothing when it does not exist.
std::optional<std::string> FileBytes(const std::filesystem::path& file);
// UTF-16LE bytes of an ASCII text.
std::string Utf16Bytes(std::wstring_view text);

// Whether HKEY_LOCAL_MACHINE's Uninstall key (64-bit view) holds this entry.
bool UninstallEntryExists(const std::wstring& subKey);

// Points the version ping at a port of 127.0.0.1 that refuses connections, so
// that a dialog opens at once.
void PointVersionPingNowhere();

// A started program and its options dialog (nullptr when none appeared).
struct OptionsRun {
  windriver::Program program;
  HWND dialog = nullptr;
  HWND Control(int id) const { return windriver::Control(dialog, id); }
};

// Starts the staged program with `arguments` in `folder` (empty: the test's
// own current directory) and waits for its dialog.
OptionsRun StartOptions(const std::wstring& arguments = L"", const std::wstring& folder = L"");
// Waits for the dialog of a program started otherwise.
HWND WaitForOptionsDialog(DWORD process, windriver::Milliseconds timeout = windriver::kDefaultTimeout);

// Clicks a link control near the start of its first link, as the mouse does.
void ClickLink(HWND link);

// Presses Cancel and expects the program to end with 0.
void CancelAndExpectExit(OptionsRun& run);

}  // namespace verbaconf_test
