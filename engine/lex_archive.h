#pragma once
// Takes the lexicon text out of a LEX archive with the LZMA SDK's 7z decoder.
#include <cstddef>
#include <cstdint>

enum LexLoadResult : int { LexLoaded = 0, LexLoadFailed = 1 };

// Unpacks file `fileIndex` of the archive at `path`, opened with `mode` ("rb").
// On LexLoaded, *buffer is the whole unpacked folder holding the file: a
// movable block (platform/movable_memory.h) that the caller frees, *size bytes
// followed by one zero byte; or null with *size 0 for a file of zero bytes.
// LexLoadFailed, with null and 0 and nothing left allocated or open, when the
// file cannot be opened, is not a LEX archive or is damaged, holds no such
// file, shares the file's folder with another file, has a folder that is not
// one Copy or LZMA coder with one packed stream, declares more unpacked bytes
// than its own size can justify, fails a CRC, or cannot be decoded.
int LoadLexArchive(const char16_t* path, const char* mode, std::uint32_t fileIndex, unsigned char** buffer,
                   std::size_t* size);
