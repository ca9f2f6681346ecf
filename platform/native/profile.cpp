/*
 * Carries out the profile calls natively: each call opens the file under a LockedProfileFile lock,
 * reads all its bytes, parses them as a ProfileDocument and then either looks up one value or
 * writes the edited bytes back. Allocation failure is caught and ends like a missing value or a
 * failed write.
 */
#include "platform/profile.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "platform/native/profile_document.h"
#include "platform/native/profile_file.h"
#include "platform/utf16.h"

// The native build's profile files, following the rules of the Windows calls
// (platform/native/profile_document.h).
namespace platform {
namespace {

using native_profile::LockedProfileFile;
using native_profile::ProfileAccess;
using native_profile::ProfileDocument;

// Null arguments, a file that does not open and a failed read all give nullopt, the same as a
// missing key, so callers fall back in every such case.
std::optional<std::u16string> ReadValue(const char16_t* path, const char16_t* section, const char16_t* key) {
  if (!path || !section || !key) return std::nullopt;
  const LockedProfileFile file(path, ProfileAccess::Read);
  if (!file.IsOpen()) return std::nullopt;
  auto bytes = file.ReadAll();
  if (!bytes) return std::nullopt;
  return ProfileDocument(std::move(*bytes)).Find(section, key);
}

}  // namespace

std::uint32_t ReadProfileInt(const char16_t* path, const char16_t* section, const char16_t* key,
                             std::int32_t fallback) {
  try {
    const auto value = ReadValue(path, section, key);
    // An empty value reads as missing, as it does for GetPrivateProfileIntW.
    if (!value || value->empty()) return static_cast<std::uint32_t>(fallback);
    // Otherwise the fallback's bits are returned unchanged: a fallback of -1 comes back as
    // 0xFFFFFFFF.
    return native_profile::ProfileIntValue(*value);
  } catch (const std::bad_alloc&) {
    return static_cast<std::uint32_t>(fallback);
  }
}

std::size_t ReadProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                              const char16_t* fallback, char16_t* out, std::size_t capacity) {
  // With no room even for the zero, nothing is written to out.
  if (capacity == 0) return 0;
  std::optional<std::u16string> value;
  try {
    value = ReadValue(path, section, key);
  } catch (const std::bad_alloc&) {
    value.reset();
  }
  // A missing value takes the fallback, and a null fallback gives empty text.
  const std::u16string_view text = value ? std::u16string_view(*value) : fallback ? fallback : u"";
  // Cut to the buffer, as GetPrivateProfileStringW does.
  const std::size_t copied = std::min(text.size(), capacity - 1);
  std::copy_n(text.begin(), copied, out);
  out[copied] = 0;
  return copied;
}

// Deleting keys or sections (a null key or value) is not supported natively.
bool WriteProfileString(const char16_t* path, const char16_t* section, const char16_t* key,
                        const char16_t* value) {
  if (!path || !section || !key || !value) return false;
  try {
    // The exclusive lock lasts through read, edit and write, so no other writer's change falls
    // between them; a file created here is empty and parses to no lines.
    const LockedProfileFile file(path, ProfileAccess::Write);
    if (!file.IsOpen()) return false;
    auto bytes = file.ReadAll();
    if (!bytes) return false;
    ProfileDocument document(std::move(*bytes));
    document.Write(section, key, value);
    return file.WriteAll(document.bytes());
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace platform
