#pragma once
// One pair of quotation marks around a text, and off it again: a path with
// blanks stays one argument of a command line, and a value written to a
// profile file comes back whole from the read that strips one enclosing pair.
#include <string>
#include <string_view>

namespace setup {

std::u16string Quoted(std::u16string_view text);

// The text inside one enclosing pair of quotation marks, or the text itself.
std::u16string_view WithoutEnclosingQuotes(std::u16string_view text);

}  // namespace setup
