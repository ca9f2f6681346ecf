#pragma once
// FindInstalledKeyboard's answer as values, for tests.
#include <string>

#include "options/keyboard_packages.h"

namespace testing_support {

struct InstalledKeyboard {
  bool found;
  std::wstring displayName, contact, uninstallString;
};

// The three texts are empty when nothing was found: the buffers then hold
// nothing of use, and may not have been written at all.
inline InstalledKeyboard FindKeyboard(const KeyboardNameSet& names) {
  wchar_t displayName[kKeyboardValueCapacity] = {};
  wchar_t contact[kKeyboardValueCapacity] = {};
  wchar_t uninstallString[kKeyboardValueCapacity] = {};
  if (!FindInstalledKeyboard(names, displayName, contact, uninstallString)) return {false, L"", L"", L""};
  return {true, displayName, contact, uninstallString};
}

}  // namespace testing_support
