#pragma once
// UTF-8 to UTF-16 for the lines of a main lexicon.
#include <span>
#include <vector>

// Appends the UTF-16 form of the bytes to `out`. Ill-formed input is not an
// error: each maximal ill-formed subpart (a stray continuation byte, a lead
// byte cut short, an overlong form, a surrogate, a value above U+10FFFF)
// becomes one U+FFFD, as the Windows converter does. Never appends more units
// than there are bytes.
void AppendUtf8AsUtf16(std::span<const unsigned char> bytes, std::vector<char16_t>& out);
