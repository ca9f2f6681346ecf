#pragma once
// Files the build made for the tests, named as the engine takes paths. Under
// wine the build folder is reached through drive Z:.
#include <algorithm>
#include <string>
#include <string_view>

namespace testing_support {

// `relative` lies below the test program's build folder, '/' between its parts.
inline std::u16string BuildFile(std::string_view relative) {
  std::string path = std::string(TEST_BINARY_DIR) + "/" + std::string(relative);
#ifdef _WIN32
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return std::u16string(path.begin(), path.end());  // the build folder's path is ASCII
}

}  // namespace testing_support
