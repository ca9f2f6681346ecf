#include "engine/lex_archive.h"

#include <algorithm>

#include "7z.h"
#include "7zCrc.h"
#include "engine/lex_stream.h"
#include "platform/files.h"

namespace {

constexpr UInt32 kMethodCopy = 0x00;
constexpr UInt32 kMethodLzma = 0x030101;
constexpr UInt32 kNoFolder = 0xFFFFFFFF;

// The decoder allocates a folder's whole unpacked size before it reads a byte,
// so sizes are bounded first: LZMA packs a sorted word list about 5 to 10
// times, far below this expansion, and no lexicon comes near the hard cap.
constexpr UInt64 kMaxExpansion = 256;
constexpr UInt64 kMaxTextBytes = UInt64{1} << 30;
// Room for the decoder's own work buffers (the LZMA probability tables).
constexpr UInt64 kDecoderWorkBytes = UInt64{4} << 20;
constexpr size_t kLookBufferBytes = size_t{1} << 16;

UInt64 LargestTextFor(UInt64 archiveBytes) {
  if (archiveBytes > kMaxTextBytes / kMaxExpansion) return kMaxTextBytes;
  return archiveBytes * kMaxExpansion;
}

// Everything one load holds, released on every way out.
struct OpenArchive {
  OpenArchive() { SzArEx_Init(&db); }
  ~OpenArchive() {
    SzArEx_Free(&db, &allocMain.vt);
    ISzAlloc_Free(&allocTemp.vt, look.buf);
    blocks.FreeAll();
    if (file) std::fclose(file);
  }
  OpenArchive(const OpenArchive&) = delete;
  OpenArchive& operator=(const OpenArchive&) = delete;

  std::FILE* file = nullptr;
  LexBlockList blocks;
  LexInStream stream{};
  CLookToRead2 look{};
  LexAllocator allocMain = MakeLexAllocator(0);
  LexAllocator allocTemp = MakeLexAllocator(0);
  CSzArEx db{};
};

bool StartLookStream(OpenArchive& archive) {
  LookToRead2_CreateVTable(&archive.look, False);
  archive.look.buf = static_cast<Byte*>(ISzAlloc_Alloc(&archive.allocTemp.vt, kLookBufferBytes));
  if (!archive.look.buf) return false;
  archive.look.bufSize = kLookBufferBytes;
  archive.look.realStream = &archive.stream.vt;
  LookToRead2_INIT(&archive.look)
  return true;
}

bool IsOneSimpleCoder(const CSzAr& ar, UInt32 folderIndex) {
  CSzData coders{ar.CodersData + ar.FoCodersOffsets[folderIndex],
                 ar.FoCodersOffsets[folderIndex + 1] - ar.FoCodersOffsets[folderIndex]};
  CSzFolder folder{};
  if (SzGetNextFolderItem(&folder, &coders) != SZ_OK) return false;
  const CSzCoderInfo& coder = folder.Coders[0];
  return folder.NumCoders == 1 && folder.NumPackStreams == 1 && folder.NumBonds == 0 && coder.NumStreams == 1 &&
         (coder.MethodID == kMethodCopy || coder.MethodID == kMethodLzma);
}

bool EveryFolderIsOneSimpleCoder(const CSzAr& ar) {
  for (UInt32 folder = 0; folder < ar.NumFolders; ++folder) {
    if (!IsOneSimpleCoder(ar, folder)) return false;
  }
  return true;
}

// The reader takes the whole unpacked folder, so the file must be all of it.
bool IsAloneInFolder(const CSzArEx& db, UInt32 fileIndex, UInt32 folder) {
  const UInt32* first = db.FileToFolder;
  if (std::count(first, first + db.NumFiles, folder) != 1) return false;
  return SzArEx_GetFileSize(&db, fileIndex) == SzAr_GetFolderUnpackSize(&db.db, folder);
}

bool HoldsLexiconFile(const CSzArEx& db, UInt32 fileIndex, UInt64 largestText) {
  if (fileIndex >= db.NumFiles || !EveryFolderIsOneSimpleCoder(db.db)) return false;
  const UInt32 folder = db.FileToFolder[fileIndex];
  if (folder == kNoFolder) return true;  // a file of zero bytes: an empty lexicon
  return SzAr_GetFolderUnpackSize(&db.db, folder) <= largestText && IsAloneInFolder(db, fileIndex, folder);
}

bool ExtractFile(OpenArchive& archive, UInt32 fileIndex, unsigned char** buffer, std::size_t* size) {
  UInt32 blockIndex = kNoFolder;
  Byte* unpacked = nullptr;
  size_t unpackedSize = 0;
  size_t offset = 0;
  size_t fileSize = 0;
  const SRes result = SzArEx_Extract(&archive.db, &archive.look.vt, fileIndex, &blockIndex, &unpacked, &unpackedSize,
                                     &offset, &fileSize, &archive.allocMain.vt, &archive.allocTemp.vt);
  if (result != SZ_OK) {
    ISzAlloc_Free(&archive.allocMain.vt, unpacked);  // the decoder leaves its block to us
    return false;
  }
  archive.blocks.Forget(unpacked);
  *buffer = unpacked;
  *size = unpackedSize;
  return true;
}

}  // namespace

int LoadLexArchive(const char16_t* path, const char* mode, std::uint32_t fileIndex, unsigned char** buffer,
                   std::size_t* size) {
  *buffer = nullptr;
  *size = 0;
  OpenArchive archive;
  archive.file = platform::OpenFile(path, mode);
  if (!archive.file || !StartLexInStream(&archive.stream, archive.file)) return LexLoadFailed;
  const UInt64 largestText = LargestTextFor(archive.stream.size);
  archive.allocMain = MakeLexAllocator(static_cast<size_t>(largestText + kDecoderWorkBytes), &archive.blocks);
  archive.allocTemp = archive.allocMain;
  if (!StartLookStream(archive)) return LexLoadFailed;
  CrcGenerateTable();
  if (SzArEx_Open(&archive.db, &archive.look.vt, &archive.allocMain.vt, &archive.allocTemp.vt) != SZ_OK) {
    return LexLoadFailed;
  }
  if (!HoldsLexiconFile(archive.db, fileIndex, largestText)) return LexLoadFailed;
  return ExtractFile(archive, fileIndex, buffer, size) ? LexLoaded : LexLoadFailed;
}
