#pragma once
// Recognising an older version of the product by its uninstall display name,
// and the question that offers to remove it.
#include <optional>
#include <string>
#include <string_view>

#include "setup/ini_section.h"

namespace setup {

// True when `displayName` equals a value of `oldVersions` exactly (whole text,
// case-sensitive); the keys play no part.
bool IsOldVersionName(std::u16string_view displayName, const IniEntryList& oldVersions);

// The entry the removal dialogue removes: the name that the /Uninstall mode
// recorded, and only while OldVersions still lists it, since the user's own
// programs can write the recorded name.
bool IsRecordedOldVersion(std::u16string_view displayName, std::u16string_view recordedName,
                          const IniEntryList& oldVersions);

// The registry view the /Uninstall mode searched, recorded by its name ("64"
// or "32") for the removal dialogue to search again.
enum class RegistryView { Bits64, Bits32 };
std::u16string_view RegistryViewName(RegistryView view);
// Only the exact names; anything else names no view.
std::optional<RegistryView> ParseRegistryView(std::u16string_view name);

struct OldVersionTexts {
  std::u16string_view found1;  // MsgOldVersionFound1
  std::u16string_view by;      // MsgOldVersionBy
  std::u16string_view found2;  // MsgOldVersionFound2
};

// found1 + " 'name' by 'contact'" + found2, or found1 + " 'name'" + found2 when
// the contact has 2 characters or fewer. Every text is taken literally.
std::u16string OldVersionMessage(const OldVersionTexts& texts, std::u16string_view displayName,
                                 std::u16string_view contact);

}  // namespace setup
