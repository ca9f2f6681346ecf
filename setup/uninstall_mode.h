#pragma once
// The /Uninstall mode: looks among the installed programs of this process's
// registry view for an older version of the product (by its display name in
// the OldVersions section) and records it in the failure section. The
// removal dialogue searches the same way for the command it runs.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string_view>

constexpr std::size_t kOldVersionTextCapacity = 512;

// Searches HKEY_LOCAL_MACHINE's Uninstall key in `view` (0 for the process's
// own, or KEY_WOW64_64KEY / KEY_WOW64_32KEY) for the first entry whose
// DisplayName is listed in OldVersions and, with `recordedName`, equals it.
// True there; then fills the three texts (a Contact or UninstallString that is
// missing or does not fit 255 units stays empty). False leaves them empty.
bool FindOldVersion(REGSAM view, std::optional<std::u16string_view> recordedName,
                    WCHAR (&displayName)[kOldVersionTextCapacity], WCHAR (&contact)[kOldVersionTextCapacity],
                    WCHAR (&uninstallCommand)[kOldVersionTextCapacity]);

// The exit code: 1 when an older product was found and recorded, with the
// view searched, else 0.
int RunUninstallMode();
