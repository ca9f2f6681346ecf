// The keyboard buttons after a package's installer or removal has run: each
// shows what a new search of the Uninstall key finds.
#include "options/keyboard_packages.h"
#include "options/resource.h"

namespace {

// The three buffers are zero-filled and then discarded; only whether an entry was found is used.
bool PackageInstalled(const KeyboardNameSet& names) {
  wchar_t displayName[kKeyboardValueCapacity] = {};
  wchar_t contact[kKeyboardValueCapacity] = {};
  wchar_t uninstallString[kKeyboardValueCapacity] = {};
  return FindInstalledKeyboard(names, displayName, contact, uninstallString);
}

void SetItemText(HWND dialog, int id, const wchar_t* text) {
  SendDlgItemMessageW(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace

void UpdateLatinKeyboardButton(HWND dialog) {
  // The button is enabled first because SendKeyboardCommand disabled it when it was clicked.
  EnableWindow(GetDlgItem(dialog, IDC_LATIN_KEYBOARD), TRUE);
  const bool installed = PackageInstalled(g_latinKeyboardNames);
  // With a Latin package installed, the layout box is emptied and disabled, since a removal runs
  // the stored UninstallString and takes no layout; otherwise the box is reset to "QWERTY layout"
  // and enabled.
  SetItemText(dialog, IDC_LAYOUT, installed ? L"" : L"QWERTY layout");
  EnableWindow(GetDlgItem(dialog, IDC_LAYOUT), installed ? FALSE : TRUE);
  SetItemText(dialog, IDC_LATIN_KEYBOARD, installed ? L"Uninstall Latin Keyboard" : L"Install Latin Keyboard with");
}

void UpdateGreekKeyboardButton(HWND dialog) {
  // The Greek package has no layout box, so only the button's state and text change.
  EnableWindow(GetDlgItem(dialog, IDC_GREEK_KEYBOARD), TRUE);
  const bool installed = PackageInstalled(g_greekKeyboardNames);
  SetItemText(dialog, IDC_GREEK_KEYBOARD, installed ? L"Uninstall Ancient Greek Keyboard [Shown as isi Zulu]"
                                                 : L"Install Ancient Greek Keyboard [Shown as isi Zulu]");
}
