#pragma once
// The Latin main lexicons that scripts/make-lex.sh made at build time from the
// word lists in lexicons/.
#include <string>
#include <string_view>

#include "../common/build_file.h"

namespace testing_support {

// The folder, without a final separator, as the engine takes paths.
inline std::u16string LatinLexFolder() { return BuildFile("latin-lex"); }

inline std::u16string LatinLex(std::u16string_view fileName) {
  return LatinLexFolder() + u"\\" + std::u16string(fileName);
}

}  // namespace testing_support
