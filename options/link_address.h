#pragma once
// The web address a link control's text names: the text of its first anchor.
#include <optional>
#include <string>
#include <string_view>

// Searches the text for "<a>address</a>" (tags in any case); the first match
// counts. Nothing when the text holds no anchor.
std::optional<std::u16string> FindLinkAddress(std::u16string_view linkText);
