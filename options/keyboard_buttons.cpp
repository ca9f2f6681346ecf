#include "options/keyboard_buttons.h"

#include <string>

#include "options/keyboard_packages.h"
#include "options/options_dialog.h"
#include "options/resource.h"
#include "program_services/process_runners.h"
#include "program_services/uninstall_command.h"

namespace {

constexpr int kTextCapacity = 512;
constexpr wchar_t kCaption[] = L"Tavelquin";

bool IsLatinGateOpen() {
  RTL_OSVERSIONINFOW version{};
  return GetOsVersion(&version) && version.dwMajorVersion >= 10;
}

// Disables the clicked button and sends the command that removes the installed
// package, or else the one that installs it.
void SendKeyboardCommand(HWND dialog, int buttonId, const KeyboardNameSet& names,
                         UINT uninstallMessage, UINT installMessage, const std::wstring& installer) {
  EnableWindow(GetDlgItem(dialog, buttonId), FALSE);
  wchar_t displayName[kTextCapacity] = {};
  wchar_t contact[kTextCapacity] = {};
  wchar_t uninstallString[kTextCapacity] = {};
  if (FindInstalledKeyboard(names, displayName, contact, uninstallString)) {
    std::wstring command = MakePassiveUninstallCommand(uninstallString);
    SendMessageW(dialog, uninstallMessage, 0, reinterpret_cast<LPARAM>(command.data()));
    return;
  }
  std::wstring command = installer;
  SendMessageW(dialog, installMessage, 0, reinterpret_cast<LPARAM>(command.data()));
}

// Runs the installer; false when it could not be started.
bool RunInstaller(const std::wstring& command) { return RunProgramAndWait(command, SW_SHOWNORMAL) == 0; }

void ShowRebootMessage(HWND dialog) {
  MessageBoxW(dialog, L"Your keyboard settings have changed. Reboot now.", kCaption, MB_ICONINFORMATION);
}

void ShowInstallerNotStarted(HWND dialog, const std::wstring& command) {
  const std::wstring text = L"The installer " + command + L" could not be started.";
  MessageBoxW(dialog, text.c_str(), kCaption, MB_ICONWARNING);
}

}  // namespace

void OnLatinKeyboardButton(HWND dialog) {
  wchar_t layout[kTextCapacity] = {};
  GetDlgItemTextW(dialog, IDC_LAYOUT, layout, kTextCapacity);
  SendKeyboardCommand(dialog, IDC_LATIN_KEYBOARD, g_latinKeyboardNames, WM_UNINSTALL_LATIN_KEYBOARD,
                      WM_INSTALL_LATIN_KEYBOARD, LatinInstallerCommand(layout));
}

void OnGreekKeyboardButton(HWND dialog) {
  SendKeyboardCommand(dialog, IDC_GREEK_KEYBOARD, g_greekKeyboardNames, WM_UNINSTALL_GREEK_KEYBOARD,
                      WM_INSTALL_GREEK_KEYBOARD, GreekInstallerCommand());
}

void OnKeyboardMessage(HWND dialog, UINT message, LPARAM command) {
  auto* commandLine = reinterpret_cast<wchar_t*>(command);
  const bool install = message == WM_INSTALL_LATIN_KEYBOARD || message == WM_INSTALL_GREEK_KEYBOARD;
  if (install) {
    if (RunInstaller(commandLine)) {
      ShowRebootMessage(dialog);
    } else {
      ShowInstallerNotStarted(dialog, commandLine);
    }
  } else {
    // A removal's result is not looked at: the refresh shows what the registry holds.
    (void)RunHiddenConsoleAndWait(commandLine);
    ShowRebootMessage(dialog);
  }
  const bool latin = message == WM_INSTALL_LATIN_KEYBOARD || message == WM_UNINSTALL_LATIN_KEYBOARD;
  if (latin) {
    UpdateLatinKeyboardButton(dialog);
  } else {
    UpdateGreekKeyboardButton(dialog);
  }
}

void ShowKeyboardButtons(HWND dialog) {
  UpdateLatinKeyboardButton(dialog);
  if (!IsLatinGateOpen()) {
    EnableWindow(GetDlgItem(dialog, IDC_LATIN_KEYBOARD), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_LAYOUT), FALSE);
  }
  UpdateGreekKeyboardButton(dialog);
}
