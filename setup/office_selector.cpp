/*
 * Runs the modeless version chooser. Initialisation fills the texts and up to five radio buttons
 * from the versions section of the result file. Next reads that section again and writes the
 * chosen entry's value as SelectedVersion in the success section. Button n stands for entry n, so
 * both reads must give the same order. Next and Cancel both post the quit message, and that
 * message ends the loop in RunOfficeSelector.
 */
#include "setup/office_selector.h"

#include <algorithm>
#include <string>

#include "program_services/center_on_parent.h"
#include "setup/resource.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/version_list_text.h"
#include "setup/wide_text.h"

namespace {

// Relies on the five button ids being consecutive, 1011 to 1015, which gives 5.
constexpr int kOfferedVersions = IDC_OFFICE_5 - IDC_OFFICE_1 + 1;

void ShowSetupTexts(HWND dialog) {
  SetDlgItemTextW(dialog, IDC_SPELLCHECKER_NAME, g_filename);
  const std::u16string intro =
      setup::FillVersionListTemplate(setup::Text16(SetupText(u"MsgOfficeVersionList")), setup::Text16(SetupText(u"Lang")));
  SetDlgItemTextW(dialog, IDC_SELECT_TEXT, setup::Wide(intro));
  SetDlgItemTextW(dialog, IDC_OFFICE_GROUP, SetupText(u"MsgOfficeVersionTitle"));
}

// The first five versions become the radio buttons' texts; the rest of the
// buttons stay disabled with their template text.
void OfferVersions(HWND dialog) {
  const setup::IniEntryList versions = ReadVersionEntries();
  // All buttons are disabled first, so with 2 versions, buttons 3 to 5 stay disabled.
  for (int n = 0; n < kOfferedVersions; ++n) EnableWindow(GetDlgItem(dialog, IDC_OFFICE_1 + n), FALSE);
  const int offered = static_cast<int>(std::min<std::size_t>(versions.size(), kOfferedVersions));
  for (int n = 0; n < offered; ++n) {
    EnableWindow(GetDlgItem(dialog, IDC_OFFICE_1 + n), TRUE);
    SetDlgItemTextW(dialog, IDC_OFFICE_1 + n, setup::Wide(versions[n].key));
  }
  // The first button is checked even when no version was found and it stays disabled.
  CheckRadioButton(dialog, IDC_OFFICE_1, IDC_OFFICE_5, IDC_OFFICE_1);
}

void OnInitDialog(HWND dialog) {
  CenterOnParent(dialog);
  ShowSetupTexts(dialog);
  OfferVersions(dialog);
}

// Index of the first selected button; 0 when none is.
std::size_t SelectedIndex(HWND dialog) {
  for (int n = 0; n < kOfferedVersions; ++n) {
    if (IsDlgButtonChecked(dialog, IDC_OFFICE_1 + n) == BST_CHECKED) return static_cast<std::size_t>(n);
  }
  return 0;
}

void OnNext(HWND dialog) {
  const std::size_t index = SelectedIndex(dialog);
  const setup::IniEntryList versions = ReadVersionEntries();
  // With no entry there (the file changed meanwhile) there is nothing to store.
  if (index < versions.size()) {
    WriteResultText(setup::SuccessSection(setup::Text16(g_filename)), u"SelectedVersion", versions[index].value);
  }
  EndDialog(dialog, IDOK);
  // The quit message is what ends the GetMessageW loop that drives this dialog.
  PostQuitMessage(0);
}

void OnCancel(HWND dialog) {
  EndDialog(dialog, IDCANCEL);
  PostQuitMessage(0);
}

}  // namespace

INT_PTR CALLBACK OfficeSelectorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) OnNext(dialog);
      if (LOWORD(wParam) == IDCANCEL) OnCancel(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

void RunOfficeSelector(int showCommand) {
  HWND dialog = CreateDialogParamW(g_hInstance, MAKEINTRESOURCEW(IDD_OFFICE_SELECTOR), nullptr,
                                   OfficeSelectorDlgProc, 0);
  if (dialog == nullptr) return;
  ShowWindow(dialog, showCommand);
  UpdateWindow(dialog);
  MSG message;
  // GetMessageW returns 0 on the quit message and -1 on error, and the test > 0 ends the loop in
  // both cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
