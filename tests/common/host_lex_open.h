#pragma once
// The host's side of SpellerOpenLex: its LexOutput is filled with a pattern
// first, so that a test sees what the call wrote.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/speller_exports.h"

namespace testing_support {

struct Opened {
  std::uint32_t result;
  LexOutput output;
};

inline LexOutput PatternOutput() {
  LexOutput output;
  std::memset(&output, 0xEE, sizeof output);
  return output;
}

inline bool Untouched(const LexOutput& output) {
  const LexOutput pattern = PatternOutput();
  return std::memcmp(&output, &pattern, sizeof output) == 0;
}

inline Opened OpenLex(spellsession* session, const std::u16string& path, std::uint32_t lexType,
                      std::uint16_t language) {
  LexInput input{};
  input.path = path.c_str();
  input.lexType = lexType;
  input.language = language;
  Opened opened{0, PatternOutput()};
  opened.result = SpellerOpenLex(session, &input, &opened.output);
  return opened;
}

}  // namespace testing_support
