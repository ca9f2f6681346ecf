#pragma once
// The Greek main lexicon that scripts/make-lex.sh made at build time from
// lexicons/main.txt. Under wine the build folder is reached through Z:.
#include <algorithm>
#include <string>

namespace testing_support {

inline std::u16string GreekTestLex() {
  std::string path = std::string(TEST_BINARY_DIR) + "/greek-lex/main.LEX";
#ifdef _WIN32
  path = "Z:" + path;
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return std::u16string(path.begin(), path.end());  // the build folder's path is ASCII
}

}  // namespace testing_support
