#pragma once
// The user dictionary file: the byte-order mark FF FE, then one word per line
// in UTF-16LE, each line ended by CR LF.
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"

enum class UserFileRead { Read, CannotOpen, NoMark, ReadFailed };

// Longest line taken from a file; a longer line is skipped whole.
constexpr std::size_t kMaxUserFileLine = 511;

// Reads the file's bytes unaltered (opened without denying others), checks
// the mark and hands each line to `onLine`: lines end at LF, one CR before the
// end of a line is dropped, the end of the file ends the last line (a final
// LF makes no empty line after it), and an odd byte at the end is ignored.
// Lines already handed on stay handed on when a later read fails.
UserFileRead ReadUserDictionaryFile(const char16_t* path,
                                    const std::function<void(std::u16string_view line)>& onLine);

// The whole content that writes the words back: the mark, then every word in
// set order followed by CR LF.
std::vector<unsigned char> UserDictionaryFileBytes(const WordSet& words);
