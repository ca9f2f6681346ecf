// recorder: a GUI program without windows that appends its whole command line
// (UTF-8, one line per start) to the file named by TAVELQUIN_RECORDER_LOG, or
// else to "<its own path>.log", and ends with the exit code in
// TAVELQUIN_RECORDER_EXIT (0 without it). Stands in for installers,
// uninstallers, the user's browser and other programs that are handed work.
// Before it ends it does what an uninstaller may do to the files and keys of
// others, each only when its variable is set:
//   TAVELQUIN_RECORDER_DELETE_FILE     a file to delete;
//   TAVELQUIN_RECORDER_DELETE_KEY      a key below HKEY_LOCAL_MACHINE to delete;
//   TAVELQUIN_RECORDER_WRITE_PROFILE   "file|section|key|value", a profile value to write.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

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

std::vector<std::wstring> Fields(const std::wstring& text) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (size_t bar = text.find(L'|'); bar != std::wstring::npos; bar = text.find(L'|', start)) {
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

// False when a chore was asked for and could not be done.
bool DoChores() {
  bool done = true;
  const std::wstring file = Variable(L"TAVELQUIN_RECORDER_DELETE_FILE");
  if (!file.empty()) done = DeleteFileW(file.c_str()) && done;
  const std::wstring key = Variable(L"TAVELQUIN_RECORDER_DELETE_KEY");
  if (!key.empty()) done = RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str()) == ERROR_SUCCESS && done;
  const std::vector<std::wstring> profile = Fields(Variable(L"TAVELQUIN_RECORDER_WRITE_PROFILE"));
  if (profile.size() == 4) {
    done = WritePrivateProfileStringW(profile[1].c_str(), profile[2].c_str(), profile[3].c_str(),
                                      profile[0].c_str()) && done;
  }
  return done;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (!AppendLine(LogPath(), Utf8(GetCommandLineW()) + "\n")) return 3;
  if (!DoChores()) return 4;
  const std::wstring code = Variable(L"TAVELQUIN_RECORDER_EXIT");
  return code.empty() ? 0 : static_cast<int>(wcstol(code.c_str(), nullptr, 10));
}
