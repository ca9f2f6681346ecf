/*
 * Finds installed keyboard packages by enumerating the subkeys of HKLM's Uninstall key and
 * matching each DisplayName against a name set. It fills those sets from keyboard_names.h, reads
 * the Windows version through RtlGetVersion loaded from ntdll, and builds installer commands from
 * the program's own path. InitKeyboardNameSets must run before either global set is passed to
 * FindInstalledKeyboard, because both sets start empty.
 */
#include "options/keyboard_packages.h"

#include <string_view>

#include "options/keyboard_choice.h"
#include "options/keyboard_names.h"
#include "program_services/own_path.h"
#include "program_services/uninstall_search.h"
#include "program_services/registry_text.h"

KeyboardNameSet g_latinKeyboardNames;
KeyboardNameSet g_greekKeyboardNames;

namespace {

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr DWORD kKeyNameCapacity = 1024;

std::wstring Wide(std::u16string_view text) {
  return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

template <std::size_t N>
void Fill(KeyboardNameSet& set, const std::array<std::u16string_view, N>& names) {
  set.clear();
  for (std::u16string_view name : names) set.insert(Wide(name));
}

// The entry's three values when its display name is in the set.
bool ReadMatchingEntry(const KeyboardNameSet& names, const wchar_t* subKeyName, wchar_t* displayName,
                       wchar_t* contact, wchar_t* uninstallString) {
  const std::wstring path = std::wstring(kUninstallKey) + L"\\" + subKeyName;
  HKEY entry;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &entry) != ERROR_SUCCESS) {
    return false;
  }
  // The DisplayName is compared only when it was read. Contact and UninstallString are read only
  // for a match, and their results are ignored, so a missing value still counts as found.
  const bool match = ReadRegistryText(entry, L"DisplayName", displayName, kKeyboardValueCapacity) &&
                     NameSetContains(names, displayName);
  if (match) {
    (void)ReadRegistryText(entry, L"Contact", contact, kKeyboardValueCapacity);
    (void)ReadRegistryText(entry, L"UninstallString", uninstallString, kKeyboardValueCapacity);
  }
  RegCloseKey(entry);
  return match;
}

std::wstring InstallerCommandFor(KeyboardPackage package) {
  const std::wstring program = OwnModulePath();
  const std::u16string root =
      PackageRootFolder(std::u16string_view(reinterpret_cast<const char16_t*>(program.data()), program.size()));
  const std::u16string command = InstallerCommand(root, package);
  return std::wstring(reinterpret_cast<const wchar_t*>(command.data()), command.size());
}

}  // namespace

void InitKeyboardNameSets() {
  Fill(g_greekKeyboardNames, kGreekKeyboardNames);
  Fill(g_latinKeyboardNames, kLatinKeyboardNames);
}

bool NameSetContains(const KeyboardNameSet& names, const wchar_t* text) {
  return names.find(std::wstring(text)) != names.end();
}

bool FindInstalledKeyboard(const KeyboardNameSet& names, wchar_t* displayName, wchar_t* contact,
                           wchar_t* uninstallString) {
  HKEY uninstall;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &uninstall) != ERROR_SUCCESS) {
    return false;
  }
  bool found = false;
  // The loop ends at a match or when NextEnumerationStep reports Stop; SkipEntry moves to the next
  // index without opening the entry.
  for (DWORD index = 0; !found; ++index) {
    wchar_t subKeyName[kKeyNameCapacity];
    // nameLength is reset on each pass because RegEnumKeyExW overwrites it with the length of the
    // name it read.
    DWORD nameLength = kKeyNameCapacity;
    const LONG status = RegEnumKeyExW(uninstall, index, subKeyName, &nameLength, nullptr, nullptr, nullptr, nullptr);
    const EnumerationStep step = NextEnumerationStep(status, nameLength);
    if (step == EnumerationStep::Stop) break;
    if (step == EnumerationStep::SkipEntry) continue;
    found = ReadMatchingEntry(names, subKeyName, displayName, contact, uninstallString);
  }
  RegCloseKey(uninstall);
  return found;
}

bool GetOsVersion(RTL_OSVERSIONINFOW* info) {
  // LoadLibraryW adds a reference to ntdll, and each return after it releases that reference with
  // FreeLibrary.
  const HMODULE ntdll = LoadLibraryW(L"ntdll.dll");
  if (ntdll == nullptr) return false;
  using RtlGetVersionFunction = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
  const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  if (rtlGetVersion == nullptr) {
    FreeLibrary(ntdll);
    return false;
  }
  *info = RTL_OSVERSIONINFOW{};
  info->dwOSVersionInfoSize = sizeof(*info);
  (void)rtlGetVersion(info);
  FreeLibrary(ntdll);
  return true;
}

std::wstring LatinInstallerCommand(const wchar_t* layoutText) {
  // layoutText must be zero-ended, because the view takes its length from that zero.
  const std::u16string_view text(reinterpret_cast<const char16_t*>(layoutText));
  return InstallerCommandFor(ChooseLatinPackage(text));
}

std::wstring GreekInstallerCommand() { return InstallerCommandFor(KeyboardPackage::Greek); }
