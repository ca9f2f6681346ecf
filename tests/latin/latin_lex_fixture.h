#pragma once
// The Latin main lexicons that scripts/make-lex.sh made at build time from the
// word lists in lexicons/. Under wine the build folder is reached through Z:.
#include <algorithm>
#include <string>
#include <string_view>

namespace testing_support {

// The folder, without a final separator, as the engine takes paths.
inline std::u16string LatinLexFolder() {
  std::string path = std::string(TEST_BINARY_DIR) + "/latin-lex";
#ifdef _WIN32
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return std::u16string(path.begin(), path.end());  // the build folder's path is ASCII
}

inline std::u16string LatinLex(std::u16string_view fileName) {
  return LatinLexFolder() + u"\\" + std::u16string(fileName);
}

}  // namespace testing_support
