#include "options/keyboard_buttons.h"

#include <string>
#include <string_view>

#include "options/held_keyboard_command.h"
#include "options/keyboard_packages.h"
#include "options/options_dialog.h"
#include "options/resource.h"
#include "program_services/process_runners.h"
#include "program_services/registry_command.h"
#include "program_services/uninstall_command.h"

namespace {

constexpr int kTextCapacity = 512;
constexpr wchar_t kCaption[] = L"Tavelquin";

// Set by a click just before it sends its keyboard message, taken by that message.
HeldKeyboardCommand g_heldCommand;

std::u16string Text16(std::wstring_view text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

std::wstring Wide(std::u16string_view text) {
  return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

bool IsLatinGateOpen() {
  RTL_OSVERSIONINFOW version{};
  return GetOsVersion(&version) && version.dwMajorVersion >= 10;
}

// Disables the clicked button, holds the command that removes the installed
// package, or else the one that installs it, and sends the matching message.
void SendKeyboardCommand(HWND dialog, int buttonId, const KeyboardNameSet& names,
                         UINT uninstallMessage, UINT installMessage, const std::wstring& installer) {
  EnableWindow(GetDlgItem(dialog, buttonId), FALSE);
  wchar_t displayName[kTextCapacity] = {};
  wchar_t contact[kTextCapacity] = {};
  wchar_t uninstallString[kTextCapacity] = {};
  const bool installed = FindInstalledKeyboard(names, displayName, contact, uninstallString);
  const UINT message = installed ? uninstallMessage : installMessage;
  g_heldCommand.Hold(message, Text16(installed ? MakePassiveUninstallCommand(uninstallString) : installer));
  SendMessageW(dialog, message, 0, 0);  // runs at once, nested in this click
}

// Runs the installer; false when it could not be started.
bool RunInstaller(const std::wstring& command) { return RunProgramAndWait(command, SW_SHOWNORMAL) == 0; }

void ShowRebootMessage(HWND dialog) {
  MessageBoxW(dialog, L"Your keyboard settings have changed. Reboot now.", kCaption, MB_ICONINFORMATION);
}

void ShowNotStarted(HWND dialog, const std::wstring& what) {
  const std::wstring text = what + L" could not be started.";
  MessageBoxW(dialog, text.c_str(), kCaption, MB_ICONWARNING);
}

// The removal command without the blank that ends it, in quotation marks.
std::wstring RemovalCommandNamed(std::wstring command) {
  while (!command.empty() && command.back() == L' ') command.pop_back();
  return L"The removal command \"" + command + L"\"";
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

void OnKeyboardMessage(HWND dialog, UINT message) {
  const auto held = g_heldCommand.Take(message);
  if (!held) return;  // no click of this dialog asked for it
  std::wstring command = Wide(*held);
  const bool install = message == WM_INSTALL_LATIN_KEYBOARD || message == WM_INSTALL_GREEK_KEYBOARD;
  if (install) {
    if (RunInstaller(command)) {
      ShowRebootMessage(dialog);
    } else {
      ShowNotStarted(dialog, L"The installer " + command);
    }
  } else if (RunRegistryCommandHidden(command)) {
    // A removal's exit code is not looked at: the refresh shows what the registry holds.
    ShowRebootMessage(dialog);
  } else {
    ShowNotStarted(dialog, RemovalCommandNamed(command));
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
