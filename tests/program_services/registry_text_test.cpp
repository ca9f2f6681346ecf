// Registry values read as text through the real registry of the wine prefix:
// the text always ends inside the buffer, and what does not fit is absent.
#include "program_services/registry_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The path carries the process id, so test processes running at once do not share a key; the loop
// makes one per case with the same path, and the destructor's delete lets each case start from an
// empty key.
class ScratchKey {
 public:
  ScratchKey() {
    path_ = L"Software\\Tavelquin-test-" + std::to_wstring(GetCurrentProcessId());
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                              nullptr),
              ERROR_SUCCESS);
  }
  ~ScratchKey() {
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }
  HKEY get() const { return key_; }
  // Bytes are passed as given, so a value can be stored with or without its zero or with an odd
  // count; a failed ASSERT here returns from Set only.
  void Set(const wchar_t* name, DWORD type, const void* data, DWORD bytes) {
    ASSERT_EQ(RegSetValueExW(key_, name, 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
  }

 private:
  std::wstring path_;
  HKEY key_ = nullptr;
};

constexpr std::size_t kCapacity = 512;

struct Case {
  const char* name;
  DWORD type;
  std::wstring text;   // stored units
  bool terminated;     // stored with its zero
  bool found;
  // ReadRegistryText rejects the multi-text and binary values that ReadRegistryValueText still
  // turns into text.
  bool foundAsAnyType;  // by ReadRegistryValueText
};

std::vector<Case> Cases() {
  const std::wstring fits(511, L'a');
  const std::wstring full(512, L'b');
  return {
      {"plain text", REG_SZ, L"Tavelquin Latin Keyboard QWERTY", true, true, true},
      {"text with Greek letters", REG_SZ, L"\x039b\x03cc\x03b3\x03bf\x03c2", true, true, true},
      {"empty text", REG_SZ, L"", true, true, true},
      {"511 units and the zero fill the buffer", REG_SZ, fits, true, true, true},
      {"511 units stored without the zero", REG_SZ, fits, false, true, true},
      {"512 units without the zero need one more", REG_SZ, full, false, false, false},
      {"512 units and the zero need one more", REG_SZ, full, true, false, false},
      {"expandable text is read as stored", REG_EXPAND_SZ, L"%SystemRoot%\\x.exe", true, true, true},
      {"several texts", REG_MULTI_SZ, std::wstring(L"a\0b\0", 4), true, false, true},
      {"binary", REG_BINARY, L"ab", false, false, true},
  };
}

TEST(ReadRegistryText, TextEndsInsideTheBufferOrCountsAsAbsent) {
  for (const Case& c : Cases()) {
    ScratchKey key;
    // 511 units with the zero store 1024 bytes and are read; 512 units without it also store 1024
    // bytes but leave no room for the reader's zero, so they count as absent.
    const DWORD bytes = static_cast<DWORD>((c.text.size() + (c.terminated ? 1 : 0)) * sizeof(wchar_t));
    key.Set(L"DisplayName", c.type, c.text.c_str(), bytes);
    // A buffer of 513 units with a sentinel at its end shows nothing is
    // written past the 512 that the reader is given.
    std::vector<wchar_t> buffer(kCapacity + 1, L'#');
    const bool found = ReadRegistryText(key.get(), L"DisplayName", buffer.data(), kCapacity);
    EXPECT_EQ(found, c.found) << c.name;
    EXPECT_EQ(buffer[kCapacity], L'#') << c.name;
    // The length is capped at 512, so a buffer with no zero gives 512 and fails the check below.
    const std::wstring read(buffer.data(), wcsnlen(buffer.data(), kCapacity));
    ASSERT_LT(read.size(), kCapacity) << c.name;
    // A value counted as absent must still leave an empty string.
    EXPECT_EQ(read, c.found ? c.text.substr(0, c.text.find(L'\0')) : L"") << c.name;

    std::vector<wchar_t> anyType(kCapacity + 1, L'#');
    EXPECT_EQ(ReadRegistryValueText(key.get(), L"DisplayName", anyType.data(), kCapacity), c.foundAsAnyType) << c.name;
    EXPECT_EQ(anyType[kCapacity], L'#') << c.name;
    const std::wstring readAsAny(anyType.data(), wcsnlen(anyType.data(), kCapacity));
    // Stored text is compared up to its first zero, so the multi-text case expects just its first
    // entry, a.
    EXPECT_EQ(readAsAny, c.foundAsAnyType ? c.text.substr(0, c.text.find(L'\0')) : L"") << c.name;
  }
}

TEST(ReadRegistryText, OddByteCountsAndOtherTypesOfTheSameName) {
  ScratchKey key;
  const DWORD number = 0x00410041;  // reads as "AA" if taken for text
  key.Set(L"Number", REG_DWORD, &number, sizeof(number));
  const char odd[] = {'a', 0, 'b'};  // one unit and a stray byte
  key.Set(L"Odd", REG_SZ, odd, sizeof(odd));

  wchar_t buffer[kCapacity];
  EXPECT_FALSE(ReadRegistryText(key.get(), L"Number", buffer));
  EXPECT_STREQ(buffer, L"");
  // The stray byte is dropped and the value still counts as text.
  EXPECT_TRUE(ReadRegistryText(key.get(), L"Odd", buffer));
  EXPECT_STREQ(buffer, L"a");
  // The buffer still holds a from the read before, so this shows that a missing value empties it.
  EXPECT_FALSE(ReadRegistryText(key.get(), L"Missing", buffer));
  EXPECT_STREQ(buffer, L"");
  EXPECT_TRUE(ReadRegistryValueText(key.get(), L"Number", buffer, kCapacity));
  EXPECT_STREQ(buffer, L"AA");
  EXPECT_FALSE(ReadRegistryValueText(key.get(), L"Missing", buffer, kCapacity));
  EXPECT_STREQ(buffer, L"");
}

}  // namespace
