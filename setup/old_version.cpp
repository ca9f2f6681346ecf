#include "setup/old_version.h"

namespace setup {

bool IsOldVersionName(std::u16string_view displayName, const IniEntryList& oldVersions) {
  for (const IniEntry& entry : oldVersions) {
    if (entry.value == displayName) return true;
  }
  return false;
}

std::u16string OldVersionMessage(const OldVersionTexts& texts, std::u16string_view displayName,
                                 std::u16string_view contact) {
  std::u16string message(texts.found1);
  message += u" '";
  message += displayName;
  message += u"'";
  if (contact.size() > 2) {
    message += u" ";
    message += texts.by;
    message += u" '";
    message += contact;
    message += u"'";
  }
  message += texts.found2;
  return message;
}

}  // namespace setup
