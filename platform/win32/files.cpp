#include "platform/files.h"

#include <windows.h>
#include <share.h>

#include <cstdio>
#include <string>

#include "platform/utf16.h"

namespace platform {

std::FILE* OpenFile(const char16_t* path, const char* mode) {
  wchar_t wideMode[8] = {};
  for (int i = 0; i < 7 && mode[i]; ++i) wideMode[i] = static_cast<wchar_t>(mode[i]);
  return _wfsopen(reinterpret_cast<const wchar_t*>(path), wideMode, _SH_DENYNO);
}

bool FileExists(const char16_t* path) {
  const DWORD attributes = GetFileAttributesW(AsWide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

static bool WriteAll(HANDLE file, const void* bytes, std::size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(file, next, chunk, &written, nullptr) || written != chunk) return false;
    next += chunk;
    size -= chunk;
  }
  return true;
}

static bool WriteNewFile(const std::u16string& path, const void* bytes, std::size_t size, DWORD disposition) {
  HANDLE file = CreateFileW(AsWide(path.c_str()), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes, size) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file);
  if (!(written && closed)) DeleteFileW(AsWide(path.c_str()));
  return written && closed;
}

ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size) {
  if (!FileExists(path)) return ReplaceResult::Missing;
  const std::u16string target(path);
  const std::u16string temporary = target + u".tavelquin-new";
  if (!WriteNewFile(temporary, bytes, size, CREATE_ALWAYS)) return ReplaceResult::Failed;
  if (!MoveFileExW(AsWide(temporary.c_str()), AsWide(target.c_str()),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(AsWide(temporary.c_str()));
    return ReplaceResult::Failed;
  }
  return ReplaceResult::Replaced;
}

bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size) {
  return WriteNewFile(std::u16string(path), bytes, size, CREATE_NEW);
}

}  // namespace platform
