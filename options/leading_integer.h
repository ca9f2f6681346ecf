#pragma once
// Reads a stored value as the C library's wide atoi does.
#include <string_view>

// Leading white space and one sign are accepted; the digits run to the first
// character that is no digit; text without digits gives 0. Values beyond the
// range of int are held at its ends.
int ParseLeadingInteger(std::u16string_view text);
