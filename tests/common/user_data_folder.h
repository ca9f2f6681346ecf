#pragma once
// UserDataFolder for a test: the local application-data folder followed by
// "Quenvarlisk". Natively the local folder is a fresh temporary folder (through
// TAVELQUIN_LOCALAPPDATA). Under Windows (wine) it is the prefix's own, shared by
// every test program: the fixture holds a named mutex for its lifetime, sets
// aside a Quenvarlisk folder that is already there and puts it back afterwards,
// removing only what the test made.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

namespace testing_support {

#ifndef _WIN32
// Natively only: the local application-data folder the engine sees, for the
// lifetime of the object.
class ScopedLocalAppData {
 public:
  explicit ScopedLocalAppData(const std::filesystem::path& folder) {
    if (const char* old = std::getenv(kVariable)) previous_ = old;
    ::setenv(kVariable, folder.c_str(), 1);
  }
  ~ScopedLocalAppData() {
    if (previous_) ::setenv(kVariable, previous_->c_str(), 1);
    else ::unsetenv(kVariable);
  }
  ScopedLocalAppData(const ScopedLocalAppData&) = delete;
  ScopedLocalAppData& operator=(const ScopedLocalAppData&) = delete;

 private:
  static constexpr const char* kVariable = "TAVELQUIN_LOCALAPPDATA";
  std::optional<std::string> previous_;
};
#endif

enum class MakeFolder : bool { No = false, Yes = true };

class UserDataFolder {
 public:
  // Whether a test can point the local application-data folder anywhere.
#ifdef _WIN32
  static constexpr bool kCanPointAnywhere = false;
#else
  static constexpr bool kCanPointAnywhere = true;
#endif

  explicit UserDataFolder(MakeFolder make = MakeFolder::Yes) {
    localFolder_ = LocalFolder();
    folder_ = localFolder_ / "Quenvarlisk";
    SetAsideExisting();
    if (make == MakeFolder::Yes) std::filesystem::create_directories(folder_);
  }
  ~UserDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    if (!setAside_.empty()) std::filesystem::rename(setAside_, folder_, ignored);
#ifdef _WIN32
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
#endif
  }
  UserDataFolder(const UserDataFolder&) = delete;
  UserDataFolder& operator=(const UserDataFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path File(const std::filesystem::path& name) const { return folder_ / name; }
  // The path of a file of the folder as the engine builds it.
  std::u16string EnginePath(std::u16string_view name) const {
    return localFolder_.u16string().append(u"\\Quenvarlisk\\").append(name);
  }

 private:
#ifdef _WIN32
  std::filesystem::path LocalFolder() {
    mutex_ = CreateMutexW(nullptr, FALSE, L"Local\\TavelquinTestUserDataFolder");
    WaitForSingleObject(mutex_, INFINITE);  // an abandoned mutex is ours as well
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
  }
  HANDLE mutex_ = nullptr;
#else
  std::filesystem::path LocalFolder() {
    local_.emplace(temp_.path());
    return temp_.path();
  }
  TempFolder temp_;
  std::optional<ScopedLocalAppData> local_;
#endif

  void SetAsideExisting() {
    if (!std::filesystem::exists(folder_)) return;
    setAside_ = folder_;
    setAside_ += ".set-aside-by-test";
    std::filesystem::rename(folder_, setAside_);
  }

  std::filesystem::path localFolder_;
  std::filesystem::path folder_;
  std::filesystem::path setAside_;
};

}  // namespace testing_support
