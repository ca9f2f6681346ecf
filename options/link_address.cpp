#include "options/link_address.h"

#include <regex>

namespace {

const std::wregex& LinkPattern() {
  static const std::wregex pattern(L"<a>([^<]+)</a>", std::regex::ECMAScript | std::regex::icase);
  return pattern;
}

}  // namespace

std::optional<std::u16string> FindLinkAddress(std::u16string_view linkText) {
  // std::regex has no char16_t traits: search the units widened one by one.
  const std::wstring text(linkText.begin(), linkText.end());
  std::wsmatch match;
  if (!std::regex_search(text, match, LinkPattern())) return std::nullopt;
  const std::wstring address = match.str(1);
  return std::u16string(address.begin(), address.end());
}
