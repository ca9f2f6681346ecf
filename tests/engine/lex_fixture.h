#pragma once
// The LEX archives that tools/make-lex-fixtures.sh made at build time.
#include <string>
#include <string_view>

#include "../common/build_file.h"

namespace testing_support {

inline std::u16string LexFixture(std::string_view name) { return BuildFile("lex-fixtures/" + std::string(name)); }

}  // namespace testing_support
