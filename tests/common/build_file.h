#pragma once
// Files of the build machine the tests read, named as the engine takes paths. Under
// wine the build folder is reached through drive Z:.
#include <algorithm>
#include <string>
#include <string_view>

namespace testing_support {

// A path of the build machine as the test program opens it.
inline std::u16string MachinePath(std::string path) {
#ifdef _WIN32
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return std::u16string(path.begin(), path.end());  // the build and source folders' paths are ASCII
}

// `relative` lies below the test program's build folder, '/' between its parts.
inline std::u16string BuildFile(std::string_view relative) {
  return MachinePath(std::string(TEST_BINARY_DIR) + "/" + std::string(relative));
}

}  // namespace testing_support
