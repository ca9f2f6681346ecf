#pragma once
// Recognising an older version of the product by its uninstall display name,
// and the question that offers to remove it.
#include <string>
#include <string_view>

#include "setup/ini_section.h"

namespace setup {

// True when `displayName` equals a value of `oldVersions` exactly (whole text,
// case-sensitive); the keys play no part.
bool IsOldVersionName(std::u16string_view displayName, const IniEntryList& oldVersions);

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
