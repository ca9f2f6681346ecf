/*
 * Matches uninstall display names against the OldVersions entries, converts registry views to and
 * from their recorded names, and composes the removal question.
 */
#include "setup/old_version.h"

namespace setup {

bool IsOldVersionName(std::u16string_view displayName, const IniEntryList& oldVersions) {
  for (const IniEntry& entry : oldVersions) {
    if (entry.value == displayName) return true;
  }
  return false;
}

bool IsRecordedOldVersion(std::u16string_view displayName, std::u16string_view recordedName,
                          const IniEntryList& oldVersions) {
  // Both conditions must hold, so a recorded name that OldVersions no longer lists is refused.
  return displayName == recordedName && IsOldVersionName(displayName, oldVersions);
}

std::u16string_view RegistryViewName(RegistryView view) { return view == RegistryView::Bits64 ? u"64" : u"32"; }

std::optional<RegistryView> ParseRegistryView(std::u16string_view name) {
  for (const RegistryView view : {RegistryView::Bits64, RegistryView::Bits32}) {
    if (name == RegistryViewName(view)) return view;
  }
  return std::nullopt;
}

std::u16string OldVersionMessage(const OldVersionTexts& texts, std::u16string_view displayName,
                                 std::u16string_view contact) {
  std::u16string message(texts.found1);
  message += u" '";
  message += displayName;
  message += u"'";
  // A contact of 0 to 2 units, such as "" or "-", is left out; with "xyz", the clause " <by>
  // 'xyz'" is inserted.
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
