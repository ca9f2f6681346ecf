#pragma once
// The Greek main lexicon that scripts/make-lex.sh made at build time from
// lexicons/main.txt.
#include <string>

#include "../common/build_file.h"

namespace testing_support {

inline std::u16string GreekTestLex() { return BuildFile("greek-lex/main.LEX"); }

}  // namespace testing_support
