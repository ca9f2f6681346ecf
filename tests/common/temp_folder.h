/*
 * Gives each test a folder of its own under the system temp directory, and removes it when the
 * object is destroyed. Also offers helpers that read and write a file's raw bytes. A folder name
 * joins the steady clock's tick count with a process-wide counter, so two folders made within one
 * tick still differ. Removal ignores errors, so the destructor does not throw.
 */
#pragma once
// A fresh folder per test, removed afterwards; paths come back as UTF-16 the
// way the engine takes them (backslashes work natively too).
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    // Atomic, so tests that make folders on several threads each draw a distinct number.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("tavelquin-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path File(const std::filesystem::path& name) const { return path_ / name; }
  std::u16string File16(const std::filesystem::path& name) const { return File(name).u16string(); }

 private:
  std::filesystem::path path_;
};

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as no bytes.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
