#pragma once
// File services for the word lists: byte streams for reading LEX archives and
// user dictionaries, and the safe replacement of a user dictionary's content.
#include <cstddef>
#include <cstdio>

namespace platform {

// Opens a file by its UTF-16 path with a C runtime mode ("rb", "r"). Readers do
// not deny other readers or writers. Null when it cannot be opened.
std::FILE* OpenFile(const char16_t* path, const char* mode);

// True when the path names an existing file (not a folder).
bool FileExists(const char16_t* path);

enum class ReplaceResult { Replaced, Missing, Failed };

// Replaces the whole content of an existing file: the bytes are written beside
// it and then moved over it, so a failure at any step leaves the old file as it
// was. A file that does not exist is not created (Missing).
ReplaceResult ReplaceExistingFile(const char16_t* path, const void* bytes, std::size_t size);

// Creates a new file with exactly these bytes; false when it exists already or
// cannot be written.
bool CreateNewFile(const char16_t* path, const void* bytes, std::size_t size);

}  // namespace platform
