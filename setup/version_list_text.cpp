/*
 * Fills the chooser's introduction template in one left-to-right pass, copying units and expanding
 * "%%" and the first placeholder as they are reached.
 */
#include "setup/version_list_text.h"

namespace setup {

namespace {

// Length of the placeholder at `at` ("%s" 2, "%ls" 3), or 0.
std::size_t PlaceholderLength(std::u16string_view text, std::size_t at) {
  const std::u16string_view rest = text.substr(at);
  if (rest.starts_with(u"%s")) return 2;
  if (rest.starts_with(u"%ls")) return 3;
  return 0;
}

}  // namespace

std::u16string FillVersionListTemplate(std::u16string_view text, std::u16string_view lang) {
  std::u16string result;
  // The reserved size is exact when the template holds one placeholder and no "%%".
  result.reserve(text.size() + lang.size());
  bool langPlaced = false;
  std::size_t at = 0;
  while (at < text.size()) {
    // "%%" is tested before placeholders, so "%%s" gives a literal "%s". For example, "100%%s %s"
    // with lang "el" gives "100%s el".
    if (text.substr(at).starts_with(u"%%")) {
      result += u'%';
      at += 2;
      continue;
    }
    // Once the language is placed, later "%s" or "%ls" get length 0 and are copied unit by unit.
    const std::size_t placeholder = langPlaced ? 0 : PlaceholderLength(text, at);
    if (placeholder != 0) {
      result += lang;
      langPlaced = true;
      at += placeholder;
      continue;
    }
    result += text[at++];
  }
  return result;
}

}  // namespace setup
