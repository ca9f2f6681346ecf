#pragma once
// FindInstalledKeyboard's answer as values, for tests.
#include <string>

#include "options/keyboard_packages.h"

namespace testing_support {

struct InstalledKeyboard {
  bool found;
  std::wstring displayName, contact, uninstallString;
};

inline InstalledKeyboard FindKeyboard(const KeyboardNameSet& names) {
  wchar_t displayName[kKeyboardValueCapacity];
  wchar_t contact[kKeyboardValueCapacity];
  wchar_t uninstallString[kKeyboardValueCapacity];
  const bool found = FindInstalledKeyboard(names, displayName, contact, uninstallString);
  return {found, displayName, contact, uninstallString};
}

}  // namespace testing_support
