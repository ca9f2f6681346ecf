/*
 * Runs the options dialog. Initialisation sends the version request, fills the layout list and
 * keyboard buttons, and shows the stored settings while remembering them in four file-level
 * values. Variant commands keep the only-V box and the sample word in step with the controls. OK
 * writes the controls back and warns when they differ from the remembered values, and link
 * notifications open the anchor's address. Every way of ending the dialog also posts the quit
 * message that stops the program's message loop.
 */
#include "options/options_dialog.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "program_services/center_on_parent.h"
#include "options/dialog_settings.h"
#include "options/keyboard_buttons.h"
#include "options/link_address.h"
#include "options/resource.h"
#include "options/version_ping.h"
#include "platform/utf16.h"

using platform::AsWide;

namespace {

// settings.ini as read at initialisation (0 without a settings path); OK
// warns when what it writes differs from them.
int g_initialDictionary = 0;
int g_initialUppercaseV = 0;
int g_initialAccentedVowels = 0;
int g_initialTiciVariation = 0;

// Size in wide characters of the buffer for a link control's text, zero included; WM_GETTEXT cuts
// longer text, so an anchor beyond it is not found.
constexpr int kTextCapacity = 512;

void ShowSample(HWND dialog, int code) {
  const std::u16string sample(VariantSampleWords(code));
  SetDlgItemTextW(dialog, IDC_SAMPLE, AsWide(sample.c_str()));
}

void FillLayoutList(HWND dialog) {
  for (const wchar_t* layout : {L"QWERTY layout", L"QWERTZ layout", L"AZERTY layout"}) {
    SendDlgItemMessageW(dialog, IDC_LAYOUT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(layout));
  }
}

void ShowStoredSettings(HWND dialog) {
  char16_t path[kUserPathCapacity];
  // Without a settings path the remembered values stay at the 0 that OnInitDialog set.
  if (!FindSettingsPath(path, CreateFolder::Yes)) return;  // the template's state stays
  const VariantSettings stored = ReadVariantSettings(path);
  ShowSample(dialog, stored.dictionary);
  ShowOptionControls(dialog, ControlsFromSettings(stored));
  g_initialDictionary = stored.dictionary;
  g_initialUppercaseV = stored.uppercaseV;
  g_initialAccentedVowels = stored.accentedVowels;
  g_initialTiciVariation = stored.ticiVariation;
}

INT_PTR OnInitDialog(HWND dialog) {
  CenterOnParent(dialog);
  // Reset before anything is read, so a dialog without a settings path compares against zeros and
  // not against an earlier initialisation's values.
  g_initialDictionary = g_initialUppercaseV = g_initialAccentedVowels = g_initialTiciVariation = 0;
  (void)FetchLatestVersion();  // the request is the whole point; nothing reads the page
  SetDlgItemTextW(dialog, IDC_VERSION, L"Tavelquin Version 1.2.1");
  FillLayoutList(dialog);
  ShowKeyboardButtons(dialog);
  ShowStoredSettings(dialog);
  // TRUE lets the system give the default control the keyboard focus.
  return TRUE;
}

void EndOptionsDialog(HWND dialog, INT_PTR result) {
  EndDialog(dialog, result);
  // This ends the GetMessageW loop in wWinMain, whose exit code is this 0; the result given to
  // EndDialog does not reach it.
  PostQuitMessage(0);
}

void OnOk(HWND dialog) {
  char16_t path[kUserPathCapacity];
  // CreateFolder::No here; without a settings path nothing is written and no warning appears, yet
  // the dialog still ends with IDOK.
  if (FindSettingsPath(path, CreateFolder::No)) {
    // Going through SettingsFromControls makes the written values canonical. A stored uppercaseV
    // of 2 showed as unchecked, is written as 0 and so counts as a change that brings the warning.
    const VariantSettings written = SettingsFromControls(ReadOptionControls(dialog));
    WriteVariantSettings(path, written);
    const VariantSettings initial{g_initialDictionary, g_initialUppercaseV, g_initialAccentedVowels,
                                  g_initialTiciVariation};
    if (written != initial) {
      MessageBoxW(dialog,
                  L"Please restart Microsoft Office if you want your new settings to be taken into account. "
                  L"Be careful, you may also have to unload the Microsoft Office Launch Bar.",
                  L"Warning!", MB_ICONINFORMATION);
    }
  }
  EndOptionsDialog(dialog, IDOK);
}

// A distinguish box or a radio button: "Accept only V" follows u/v, the sample the code.
void OnVariantControl(HWND dialog) {
  HWND onlyV = GetDlgItem(dialog, IDC_ONLY_V);
  // This mirrors ControlsFromSettings, which also unchecks and disables only-V while u and v are
  // distinguished.
  if (IsDlgButtonChecked(dialog, IDC_DISTINGUISH_UV) == BST_CHECKED) {
    EnableWindow(onlyV, FALSE);
    CheckDlgButton(dialog, IDC_ONLY_V, BST_UNCHECKED);
  } else {
    EnableWindow(onlyV, TRUE);
  }
  // The sample follows the code of the controls as they stand now, not the stored code.
  ShowSample(dialog, VariantCodeOfControls(dialog));
}

void OnCommand(HWND dialog, int controlId) {
  switch (controlId) {
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndOptionsDialog(dialog, IDCANCEL); break;
    case IDC_LIGATURE:
    case IDC_CLASSICAL_AE:
    case IDC_MEDIEVAL_E:
    case IDC_DISTINGUISH_UV:
    case IDC_DISTINGUISH_IJ: OnVariantControl(dialog); break;
    case IDC_LATIN_KEYBOARD: OnLatinKeyboardButton(dialog); break;
    case IDC_GREEK_KEYBOARD: OnGreekKeyboardButton(dialog); break;
    default: break;  // the other check boxes keep their own state; OK reads them
  }
}

// Opens the address that the link control's text names.
void OnLinkActivated(HWND dialog, int controlId) {
  wchar_t text[kTextCapacity] = {};
  // At most kTextCapacity units are copied, zero included, so the text ends within the buffer; the
  // zeroed buffer leaves it empty if the control copies nothing.
  SendDlgItemMessageW(dialog, controlId, WM_GETTEXT, kTextCapacity, reinterpret_cast<LPARAM>(text));
  const auto address = FindLinkAddress(reinterpret_cast<const char16_t*>(text));
  // Text without an anchor opens nothing.
  if (!address) return;
  // A failure to open it has no effect.
  (void)ShellExecuteW(nullptr, L"open", AsWide(address->c_str()), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(hDlg);
    // The notification code in the high word is not checked, so any notification from a listed
    // control runs its handler.
    case WM_COMMAND: OnCommand(hDlg, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY: {
      const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
      // For WM_NOTIFY, wParam holds the sending control's id. A click or return from any control
      // is taken as a link activation, and text without an anchor then does nothing.
      if (code == NM_CLICK || code == NM_RETURN) OnLinkActivated(hDlg, static_cast<int>(wParam));
      return TRUE;
    }
    case WM_INSTALL_LATIN_KEYBOARD:
    case WM_INSTALL_GREEK_KEYBOARD:
    case WM_UNINSTALL_LATIN_KEYBOARD:
    // Handled by message number alone; wParam and lParam are not passed on.
    case WM_UNINSTALL_GREEK_KEYBOARD: OnKeyboardMessage(hDlg, message); return TRUE;
    // FALSE leaves every other message to the default dialog handling.
    default: return FALSE;
  }
}
