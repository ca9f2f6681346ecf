// Verbaconf: the options program. Hands a 32-bit run on 64-bit Windows to the
// 64-bit build, applies the installer's switches, or shows the options dialog.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "options/keyboard_packages.h"
#include "options/options_dialog.h"
#include "program_services/own_path.h"
#include "options/relaunch.h"
#include "options/resource.h"
#include "program_services/dll_search.h"
#include "program_services/process_runners.h"
#include "program_services/unicode_ini.h"
#include "options/start_up_switches.h"
#include "options/user_data_paths.h"
#include "platform/app_data.h"
#include "platform/utf16.h"

using platform::AsWide;

HINSTANCE g_hInstance = nullptr;

namespace {

constexpr int kDialogCreationFailed = 1;

std::u16string_view AsText(const std::wstring& text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// True when this was the 32-bit build under WOW64 and the 64-bit build has run.
bool RanSixtyFourBitBuild(const std::wstring& ownPath, const wchar_t* commandLine, int showCommand) {
  BOOL underWow64 = FALSE;
  const bool wow64 = IsWow64Process(GetCurrentProcess(), &underWow64) && underWow64;
  const auto relaunch =
      DecideRelaunch(wow64, AsText(ownPath), reinterpret_cast<const char16_t*>(commandLine), showCommand);
  if (!relaunch) return false;
  // Neither its exit code nor a failed start is passed on.
  (void)RunProgramAndWait(std::wstring(relaunch->commandLine.begin(), relaunch->commandLine.end()),
                          relaunch->showCommand);
  return true;
}

bool RegisterOptionsClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"TavelquinOptionsClass";
  windowClass.hIconSm = LoadIconW(nullptr, IDI_APPLICATION);
  return RegisterClassExW(&windowClass) != 0;
}

struct UserDataPaths {
  char16_t folder[kUserPathCapacity];
  char16_t settings[kUserPathCapacity];
  char16_t setupIni[kUserPathCapacity];
};

// False when the local application-data folder cannot be found or a path
// would not fit its 260 units.
bool FindUserDataPaths(UserDataPaths& paths) {
  char16_t localFolder[platform::kFolderPathCapacity];
  return platform::LocalAppDataFolder(localFolder) &&
         ComposeUserDataPath(localFolder, u"setup.ini", paths.setupIni) &&
         ComposeUserDataPath(localFolder, u"settings.ini", paths.settings) &&
         ComposeUserDataPath(localFolder, u"", paths.folder);
}

// What "/LatinMode=" and "/ShowOptions=" ask. True when the run ends here.
bool ApplySwitches(const StartUpSwitches& switches, const std::wstring& ownPath) {
  UserDataPaths paths;
  if (!FindUserDataPaths(paths)) return true;  // nothing written
  (void)CreateDirectoryW(AsWide(paths.folder), nullptr);  // it may well exist
  // Failed profile writes are not reported.
  if (!switches.variantValue.empty()) {
    const std::u16string value(switches.variantValue);
    (void)WritePrivateProfileStringW(L"COL", L"variant-dictionary", AsWide(value.c_str()), AsWide(paths.settings));
  }
  if (switches.resetHandOver) {
    (void)WritePrivateProfileStringW(L"RUN", L"cmd", L"", AsWide(paths.setupIni));
  }
  if (!switches.handOver) return false;
  // The setup bootstrapper starts this path, in quotation marks, after the installation.
  CreateUnicodeIniFile(AsWide(paths.setupIni));
  (void)WritePrivateProfileStringW(L"RUN", L"cmd", ownPath.c_str(), AsWide(paths.setupIni));
  return true;
}

int RunOptionsDialog(int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  HWND dialog = CreateDialogParamW(g_hInstance, MAKEINTRESOURCEW(IDD_OPTIONS), nullptr, OptionsDlgProc, 0);
  if (dialog == nullptr) return kDialogCreationFailed;  // no window would ever end the loop
  ShowWindow(dialog, showCommand);
  UpdateWindow(dialog);
  // No IsDialogMessageW: the dialog is worked with the mouse.
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
  (void)RestrictDllSearchToSystemFolder();  // where it cannot, the program still runs
  const std::wstring ownPath = OwnModulePath();
  if (RanSixtyFourBitBuild(ownPath, commandLine, showCommand)) return 0;
  InitKeyboardNameSets();
  g_hInstance = instance;
  if (!RegisterOptionsClass(instance)) {
    MessageBoxW(nullptr, L"Window Registration Failed!", L"Error!", MB_ICONWARNING);
    return 0;
  }
  const StartUpSwitches switches = ReadStartUpSwitches(reinterpret_cast<const char16_t*>(commandLine));
  if (switches.needsUserDataFolder && ApplySwitches(switches, ownPath)) return 0;
  if (switches.silent) return 0;
  return RunOptionsDialog(showCommand);
}
