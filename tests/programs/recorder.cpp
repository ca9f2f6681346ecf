// recorder: a GUI program without windows that appends its whole command line
// (UTF-8, one line per start) to the file named by TAVELQUIN_RECORDER_LOG, or
// else to "<its own path>.log", and ends with the exit code in
// TAVELQUIN_RECORDER_EXIT (0 without it). Stands in for installers,
// uninstallers, the user's browser and other programs that are handed work.
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH * 2] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH * 2);
  return length > 0 && length < MAX_PATH * 2 ? std::wstring(value, length) : std::wstring();
}

std::wstring LogPath() {
  std::wstring path = Variable(L"TAVELQUIN_RECORDER_LOG");
  if (!path.empty()) return path;
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return self + L".log";
}

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

bool AppendLine(const std::wstring& file, const std::string& line) {
  HANDLE log = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(log);
  return ok && written == line.size();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (!AppendLine(LogPath(), Utf8(GetCommandLineW()) + "\n")) return 3;
  const std::wstring code = Variable(L"TAVELQUIN_RECORDER_EXIT");
  return code.empty() ? 0 : static_cast<int>(wcstol(code.c_str(), nullptr, 10));
}
