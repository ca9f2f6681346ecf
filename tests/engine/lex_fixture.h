#pragma once
// The LEX archives that tools/make-lex-fixtures.sh made at build time, as the
// engine takes paths. Under wine the build folder is reached through drive Z:.
#include <algorithm>
#include <string>
#include <string_view>

namespace testing_support {

inline std::u16string LexFixture(std::string_view name) {
  std::string path = std::string(TEST_BINARY_DIR) + "/lex-fixtures/" + std::string(name);
#ifdef _WIN32
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return std::u16string(path.begin(), path.end());  // the build folder's path is ASCII
}

}  // namespace testing_support
