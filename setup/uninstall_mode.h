#pragma once
// The /Uninstall mode: looks among the installed programs of this process's
// registry view for an older version of the product (by its display name in
// the OldVersions section) and records it in the failure section.
#include <windows.h>

#include <cstddef>

constexpr std::size_t kOldVersionTextCapacity = 512;

// True at the first Uninstall entry whose DisplayName is listed; then fills
// the three texts (a Contact or UninstallString that is missing or does not
// fit 255 units stays empty). False leaves them empty.
bool FindOldVersion(WCHAR (&displayName)[kOldVersionTextCapacity], WCHAR (&contact)[kOldVersionTextCapacity],
                    WCHAR (&uninstallCommand)[kOldVersionTextCapacity]);

// The exit code: 1 when an older product was found and recorded, else 0.
int RunUninstallMode();
