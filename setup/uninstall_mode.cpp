/*
 * Searches the registry's Uninstall key for an installed entry whose DisplayName the OldVersions
 * section lists. In /Uninstall mode it records that entry in the failure section of the result
 * file. FindOldVersion enumerates the subkeys, ReadIfOldVersion opens each one and tests its
 * DisplayName through IsWanted, and the first accepted entry ends the loop with its texts filled
 * in. A Search value carries the registry view and the optional recorded name through the loop, so
 * every entry is tested the same way.
 */
#include "setup/uninstall_mode.h"

#include <string>

#include "program_services/registry_text.h"
#include "program_services/uninstall_search.h"
#include "setup/old_version.h"
#include "setup/result_ini.h"
#include "setup/setup_state.h"
#include "setup/wide_text.h"

namespace {

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr DWORD kSubKeyNameCapacity = 512;
constexpr std::size_t kUninstallValueUnits = 256;  // 512 bytes: 255 units and the terminator

struct Search {
  REGSAM view;
  // When set, an entry must match this name as well as be listed in OldVersions. When unset, any
  // listed name qualifies.
  std::optional<std::u16string_view> recordedName;
};

bool IsWanted(const Search& search, std::u16string_view displayName) {
  if (search.recordedName) return setup::IsRecordedOldVersion(displayName, *search.recordedName, OldVersionList);
  return setup::IsOldVersionName(displayName, OldVersionList);
}

// Reads the entry's three texts when its DisplayName is the one searched for.
bool ReadIfOldVersion(const Search& search, const WCHAR* subKeyName, WCHAR (&displayName)[kOldVersionTextCapacity],
                      WCHAR (&contact)[kOldVersionTextCapacity], WCHAR (&uninstallCommand)[kOldVersionTextCapacity]) {
  // The subkey is reopened by its full path in the same view, because the view flag has to be
  // given on every open.
  const std::wstring path = std::wstring(kUninstallKey) + L"\\" + subKeyName;
  HKEY entry = nullptr;
  // An entry that cannot be opened counts as not wanted, and enumeration moves on to the next
  // index.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | search.view, &entry) != ERROR_SUCCESS) return false;
  WCHAR name[kOldVersionTextCapacity] = {};
  // The name is tested in a local buffer, so the caller's buffers are written only for an accepted
  // entry. A rejected entry leaves them as FindOldVersion cleared them.
  const bool accepted = ReadRegistryValueText(entry, L"DisplayName", name, kUninstallValueUnits) &&
                        IsWanted(search, setup::Text16(name));
  if (accepted) {
    setup::CopyInto(displayName, setup::Text16(name));
    (void)ReadRegistryValueText(entry, L"Contact", contact, kUninstallValueUnits);
    (void)ReadRegistryValueText(entry, L"UninstallString", uninstallCommand, kUninstallValueUnits);
  }
  (void)RegCloseKey(entry);
  return accepted;
}

// The view this build's own search sees.
constexpr setup::RegistryView kOwnView = sizeof(void*) == 8 ? setup::RegistryView::Bits64 : setup::RegistryView::Bits32;

}  // namespace

bool FindOldVersion(REGSAM view, std::optional<std::u16string_view> recordedName,
                    WCHAR (&displayName)[kOldVersionTextCapacity], WCHAR (&contact)[kOldVersionTextCapacity],
                    WCHAR (&uninstallCommand)[kOldVersionTextCapacity]) {
  // Cleared first, so every false return, including a failed open of the Uninstall key, leaves the
  // three texts empty.
  displayName[0] = contact[0] = uninstallCommand[0] = 0;
  const Search search{view, recordedName};
  HKEY uninstall = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | view, &uninstall) != ERROR_SUCCESS) return false;
  bool found = false;
  // The loop ends at the first accepted entry or when NextEnumerationStep returns Stop. A skipped
  // index still advances.
  for (DWORD index = 0; !found; ++index) {
    WCHAR subKeyName[kSubKeyNameCapacity] = {};
    DWORD length = kSubKeyNameCapacity;
    const LONG status = RegEnumKeyExW(uninstall, index, subKeyName, &length, nullptr, nullptr, nullptr, nullptr);
    const EnumerationStep step = NextEnumerationStep(status, length);
    if (step == EnumerationStep::Stop) break;
    if (step == EnumerationStep::SkipEntry) continue;  // a name longer than 511 units, or none
    found = ReadIfOldVersion(search, subKeyName, displayName, contact, uninstallCommand);
  }
  (void)RegCloseKey(uninstall);
  return found;
}

int RunUninstallMode() {
  WCHAR displayName[kOldVersionTextCapacity];
  WCHAR contact[kOldVersionTextCapacity];
  WCHAR uninstallCommand[kOldVersionTextCapacity];
  // A view of 0 adds no WOW64 flag, so the search sees this build's own view, which kOwnView then
  // records by name.
  if (!FindOldVersion(0, std::nullopt, displayName, contact, uninstallCommand)) return 0;
  const std::u16string failure = setup::FailureSection(setup::Text16(g_filename));
  WriteResultText(failure, u"OldVersion", std::u16string(setup::Text16(displayName)));
  WriteResultText(failure, u"OldVersionUninstallCmd", std::u16string(setup::Text16(uninstallCommand)));
  WriteResultText(failure, u"OldVersionView", std::u16string(setup::RegistryViewName(kOwnView)));
  // Setup texts that are absent give empty parts of the message.
  const setup::OldVersionTexts texts{setup::Text16(SetupText(u"MsgOldVersionFound1")),
                                     setup::Text16(SetupText(u"MsgOldVersionBy")),
                                     setup::Text16(SetupText(u"MsgOldVersionFound2"))};
  WriteResultText(failure, u"OldVersionMessage",
                  setup::OldVersionMessage(texts, setup::Text16(displayName), setup::Text16(contact)));
  return 1;
}
