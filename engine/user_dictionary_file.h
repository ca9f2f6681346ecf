#pragma once
// The user dictionary file: the byte-order mark FF FE, then one word per line
// in UTF-16LE, each line ended by CR LF.
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"

// Read and Empty (0 bytes) give the whole content; Missing leaves nothing to
// lose. Any other result means the file's content is not known in full, so it
// must not be written over.
enum class UserFileRead { Read, Empty, Missing, CannotOpen, NoMark, ReadFailed };

bool IsWholeRead(UserFileRead read);

// Longest line taken from a file as a word.
constexpr std::size_t kMaxUserFileLine = 511;

// Reads the file's bytes unaltered (opened without denying others), checks
// the mark and hands each line to `onLine` as it stands in the file, its LF
// included: lines end at LF, the end of the file ends the last line (a final
// LF makes no empty line after it), and an odd byte at the end is ignored.
// Lines already handed on stay handed on when a later read fails.
UserFileRead ReadUserDictionaryFile(const char16_t* path,
                                    const std::function<void(std::u16string_view line)>& onLine);

// The word a line holds: the line without its LF and one CR before it, when
// that is at most 511 units and holds no zero unit. Nullopt for a line the
// lists cannot hold as a word; a write-back keeps such a line as it stands.
std::optional<std::u16string_view> LineWord(std::u16string_view line);

// What a write-back keeps of a file: its words (in their stored form) and the
// lines that hold none, each as it stood.
struct UserFileContent {
  WordSet words;
  std::vector<std::u16string> keptLines;
};

// The file's content, or the read's failure (Missing included).
UserFileRead ReadUserFileContent(const char16_t* path, UserFileContent& content);

// The whole content that writes the words back: the mark, then every word in
// set order followed by CR LF, then each kept line unchanged (a last line
// without its LF gets a line end: LF after a CR, else CR LF).
std::vector<unsigned char> UserDictionaryFileBytes(const WordSet& words,
                                                   const std::vector<std::u16string>& keptLines = {});
