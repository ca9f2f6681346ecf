// The search of the Uninstall key, against the real registry of the wine
// prefix. Each test stages its own entries and looks for names of its own, so
// tests running side by side in one prefix do not meet.
#include "options/keyboard_packages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/keyboard_names.h"
#include "program_services/uninstall_command.h"
#include "installed_keyboard.h"

namespace {

using Found = testing_support::InstalledKeyboard;

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// For example, with process id 1234, Unique(L"Greek") gives "Tavelquin test 1234 Greek".
std::wstring Unique(const wchar_t* what) {
  return std::wstring(L"Tavelquin test ") + std::to_wstring(GetCurrentProcessId()) + L" " + what;
}

// For REG_DWORD the text is ignored and the number 1 is written.
struct Value {
  std::wstring name;
  DWORD type;
  std::wstring text;
};

// Uninstall entries made for one test and removed afterwards.
class StagedEntries {
 public:
  // Each created key is deleted with its subtree when the object leaves scope, even when an
  // assertion ended the test early.
  ~StagedEntries() {
    for (const std::wstring& key : keys_) RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
  }
  void Add(const std::wstring& subKey, const std::vector<Value>& values) {
    const std::wstring path = std::wstring(kUninstallKey) + L"\\" + subKey;
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    // The key is recorded right after creation, so it is removed even if setting a value below
    // fails.
    keys_.push_back(path);
    for (const Value& v : values) {
      const DWORD number = 1;
      const bool dword = v.type == REG_DWORD;
      const auto* data = dword ? reinterpret_cast<const BYTE*>(&number) : reinterpret_cast<const BYTE*>(v.text.c_str());
      // Text sizes are in bytes and count the terminating zero: a three-letter text takes (3 + 1)
      // * 2 = 8.
      const DWORD bytes = dword ? sizeof(number) : static_cast<DWORD>((v.text.size() + 1) * sizeof(wchar_t));
      ASSERT_EQ(RegSetValueExW(key, v.name.c_str(), 0, v.type, data, bytes), ERROR_SUCCESS);
    }
    RegCloseKey(key);
  }

 private:
  std::vector<std::wstring> keys_;
};

Found Find(const KeyboardNameSet& names) { return testing_support::FindKeyboard(names); }

TEST(FindInstalledKeyboard, FindsAnEntryOfTheSetWithItsValues) {
  const KeyboardNameSet names = {Unique(L"Latin QWERTY"), Unique(L"Latin AZERTY")};
  // Checked before staging, so a later match can only come from the entries staged here.
  EXPECT_FALSE(Find(names).found);
  StagedEntries staged;
  // An entry whose display name is outside the set is passed over.
  staged.Add(Unique(L"other"), {{L"DisplayName", REG_SZ, Unique(L"Word Processor")}});
  staged.Add(Unique(L"{code}"), {{L"DisplayName", REG_SZ, Unique(L"Latin AZERTY")},
                                 {L"Contact", REG_SZ, L"help@tavelquin.example"},
                                 {L"UninstallString", REG_EXPAND_SZ, L"MsiExec.exe /I{0123-4567}"}});
  const Found found = Find(names);
  ASSERT_TRUE(found.found);
  EXPECT_EQ(found.displayName, Unique(L"Latin AZERTY"));
  EXPECT_EQ(found.contact, L"help@tavelquin.example");
  EXPECT_EQ(found.uninstallString, L"MsiExec.exe /I{0123-4567}");
}

TEST(FindInstalledKeyboard, DisplayNamesThatAreNotRecognised) {
  // The member is padded with g to exactly 511 units, the longest length the cases treat as
  // fitting. One more g makes it too long.
  const std::wstring member = Unique(L"Greek") + std::wstring(511 - Unique(L"Greek").size(), L'g');
  const KeyboardNameSet names = {member};
  ASSERT_EQ(member.size(), 511u);
  struct Case {
    const char* name;
    std::vector<Value> values;
  };
  const Case cases[] = {
      {"case differs", {{L"DisplayName", REG_SZ, Unique(L"GREEK") + member.substr(Unique(L"GREEK").size())}}},
      {"trailing blank", {{L"DisplayName", REG_SZ, member + L" "}}},
      {"one unit longer than the buffer holds", {{L"DisplayName", REG_SZ, member + L"g"}}},
      {"missing", {{L"Contact", REG_SZ, member}}},
      {"a number", {{L"DisplayName", REG_DWORD, L""}}},
      {"binary holding the name", {{L"DisplayName", REG_BINARY, member}}},
  };
  for (const Case& c : cases) {
    // Each case stages its entry in its own scope, so it is deleted before the next case stages
    // one under the same name.
    StagedEntries staged;
    staged.Add(Unique(L"entry"), c.values);
    EXPECT_FALSE(Find(names).found) << c.name;
  }
  StagedEntries staged;
  staged.Add(Unique(L"entry"), {{L"DisplayName", REG_EXPAND_SZ, member}});
  EXPECT_TRUE(Find(names).found) << "expandable text is text";
}

TEST(FindInstalledKeyboard, ValuesTooLongStayEmptyAndTheLongestIsWhole) {
  const KeyboardNameSet names = {Unique(L"Latin")};
  // A 14-unit prefix plus 497 sevens makes 511 units.
  const std::wstring longest = L"MsiExec.exe /I" + std::wstring(511 - 14, L'7');
  StagedEntries staged;
  staged.Add(Unique(L"entry"), {{L"DisplayName", REG_SZ, Unique(L"Latin")},
                                {L"Contact", REG_SZ, std::wstring(512, L'c')},
                                {L"UninstallString", REG_SZ, longest}});
  const Found found = Find(names);
  ASSERT_TRUE(found.found);
  // The 512-unit Contact does not fit, so it reads as empty while the entry's other values still
  // come back.
  EXPECT_EQ(found.contact, L"");
  EXPECT_EQ(found.uninstallString, longest);
  const std::wstring command = MakePassiveUninstallCommand(found.uninstallString);
  // /I becomes /X in place and " /passive " adds ten units: 511 + 10 = 521.
  EXPECT_EQ(command.size(), 521u);
  EXPECT_EQ(command.substr(0, 14), L"MsiExec.exe /X");

  StagedEntries tooLong;
  // This reuses the subkey name of staged, so it rewrites that entry's UninstallString with 512
  // units. The entry is still found, but that value now reads as empty.
  tooLong.Add(Unique(L"entry"), {{L"UninstallString", REG_SZ, longest + L"7"}});
  EXPECT_EQ(Find(names).uninstallString, L"");
}

TEST(FindInstalledKeyboard, FirstInEnumerationOrderWins) {
  const KeyboardNameSet names = {Unique(L"Latin QWERTY"), Unique(L"Latin QWERTZ")};
  StagedEntries staged;
  staged.Add(Unique(L"B"), {{L"DisplayName", REG_SZ, Unique(L"Latin QWERTY")},
                            {L"UninstallString", REG_SZ, L"B.exe"}});
  staged.Add(Unique(L"A"), {{L"DisplayName", REG_SZ, Unique(L"Latin QWERTZ")},
                            {L"UninstallString", REG_SZ, L"A.exe"}});
  // Whichever of the two the registry lists first is the one found.
  HKEY uninstall;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &uninstall), ERROR_SUCCESS);
  std::wstring first;
  // Walks the subkeys by index until one of the two staged names appears. The length is reset on
  // each pass because RegEnumKeyExW overwrites it.
  for (DWORD index = 0; first.empty(); ++index) {
    wchar_t name[1024];
    DWORD length = 1024;
    ASSERT_EQ(RegEnumKeyExW(uninstall, index, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    if (std::wstring(name) == Unique(L"A")) first = L"A.exe";
    if (std::wstring(name) == Unique(L"B")) first = L"B.exe";
  }
  RegCloseKey(uninstall);
  EXPECT_EQ(Find(names).uninstallString, first);
}

TEST(KeyboardNameSets, HoldTheConfiguredNamesExactly) {
  InitKeyboardNameSets();
  InitKeyboardNameSets();  // filling again leaves the same sets
  // The sizes still equal the configured lists, so the second fill added no duplicates.
  EXPECT_EQ(g_latinKeyboardNames.size(), kLatinKeyboardNames.size());
  EXPECT_EQ(g_greekKeyboardNames.size(), kGreekKeyboardNames.size());
  EXPECT_TRUE(NameSetContains(g_latinKeyboardNames, L"Tavelquin Latin Keyboard QWERTY"));
  EXPECT_TRUE(NameSetContains(g_greekKeyboardNames, L"Tavelquin Ancient Greek Keyboard"));
  EXPECT_FALSE(NameSetContains(g_latinKeyboardNames, L"Tavelquin Ancient Greek Keyboard"));
  // Lookup is exact: a change of case, a trailing blank and the empty name all miss.
  EXPECT_FALSE(NameSetContains(g_latinKeyboardNames, L"tavelquin latin keyboard qwerty"));
  EXPECT_FALSE(NameSetContains(g_latinKeyboardNames, L"Tavelquin Latin Keyboard QWERTY "));
  EXPECT_FALSE(NameSetContains(g_latinKeyboardNames, L""));
}

}  // namespace
