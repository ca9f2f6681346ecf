#pragma once
// The chooser's introduction text: a template from setup.ini with one place
// for the language name.
#include <string>
#include <string_view>

namespace setup {

// Replaces the first "%s" or "%ls" by `lang` and each "%%" by "%"; every other
// character, a lone "%" and later placeholders included, stays as it is.
std::u16string FillVersionListTemplate(std::u16string_view text, std::u16string_view lang);

}  // namespace setup
