#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/settings.h"

int IsPathUnwritable(const char* path) {
  if (!path) return 0;
  try {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return 0;
  } catch (const std::exception&) {
    return 1;  // a name the file system cannot take is no writable file
  }
  // Opening for update neither creates nor changes the file.
  std::FILE* file = std::fopen(path, "r+b");
  if (!file) return 1;
  std::fclose(file);
  return 0;
}
