/*
 * Checks LoadLexArchive, which unpacks one file of a lexicon archive into a block that the caller
 * frees with platform::FreeLockedBlock, together with the stream and allocator it reads through.
 * Fixture archives cover the layouts that load and many that must be refused. Further archives are
 * assembled byte by byte, with their CRCs computed, so that only their declared sizes can cause a
 * refusal.
 */
#include "engine/lex_archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "7zCrc.h"
#include "engine/lex_stream.h"
#include "lex_fixture.h"
#include "platform/files.h"
#include "platform/movable_memory.h"

namespace {

using testing_support::LexFixture;
using testing_support::TempFolder;
using testing_support::WriteBytes;
using Bytes = std::vector<unsigned char>;

// The defaults describe a failed call with no block, so a field left unset reads as failure.
struct Unpacked {
  int result = -1;
  std::string text;
  bool nullBlock = true;
  bool zeroAfterText = false;
};

Unpacked Load(const std::u16string& path, std::uint32_t fileIndex = 0) {
  unsigned char* block = reinterpret_cast<unsigned char*>(1);  // LoadLexArchive must reset it
  std::size_t size = 1;
  Unpacked unpacked;
  unpacked.result = LoadLexArchive(path.c_str(), "rb", fileIndex, &block, &size);
  unpacked.nullBlock = block == nullptr;
  if (block) {
    unpacked.text.assign(reinterpret_cast<const char*>(block), size);
    // The byte just past the size must be zero, so the block can also be read as a zero-terminated
    // string.
    unpacked.zeroAfterText = block[size] == 0;
  } else {
    // A null block must come with size zero, not the 1 set before the call.
    EXPECT_EQ(size, 0u);
  }
  platform::FreeLockedBlock(block);
  return unpacked;
}

TEST(LoadLexArchive, UnpacksTheLexiconFileWithAZeroAfterIt) {
  struct Case {
    const char* fixture;
    std::uint32_t fileIndex;
    std::string text;
  };
  const Case cases[] = {
      {"three-copy.lex", 0, "a\r\nab\r\nb\r\n"},   // Copy, plain header database
      {"three-lzma.lex", 0, "a\r\nab\r\nb\r\n"},   // LZMA, packed header database
      {"two-folders.lex", 0, "a\r\nab\r\nb\r\n"},  // each file alone in its folder
      {"two-folders.lex", 1, "zz\r\n"},
  };
  for (const Case& c : cases) {
    const Unpacked unpacked = Load(LexFixture(c.fixture), c.fileIndex);
    EXPECT_EQ(unpacked.result, LexLoaded) << c.fixture;
    EXPECT_EQ(unpacked.text, c.text) << c.fixture;
    EXPECT_TRUE(unpacked.zeroAfterText) << c.fixture;
  }
}

// An empty file counts as loaded, yet no block is handed out.
TEST(LoadLexArchive, GivesANullBlockForAnEmptyFile) {
  const Unpacked unpacked = Load(LexFixture("empty.lex"));
  EXPECT_EQ(unpacked.result, LexLoaded);
  EXPECT_TRUE(unpacked.nullBlock);
}

TEST(LoadLexArchive, RefusesWhatIsNotASoundLexArchive) {
  struct Case {
    const char* fixture;
    std::uint32_t fileIndex;
  };
  const Case cases[] = {
      {"seven-zip-signature.7z", 0},  // the 7z signature itself
      {"other-signature.lex", 0},
      {"major-version.lex", 0},
      {"lzma2.lex", 0},
      {"branch-filter.lex", 0},       // BCJ before LZMA: two coders
      {"solid.lex", 0},               // file 0 shares its folder
      {"solid.lex", 1},
      {"data-crc.lex", 0},            // unpacked data fails its CRC
      {"start-header-crc.lex", 0},
      {"header-crc.lex", 0},
      {"packed-data.lex", 0},         // damaged LZMA stream
      {"truncated.lex", 0},
      {"start-header-only.lex", 0},
      {"signature-only.lex", 0},
      {"zero-bytes.lex", 0},
      {"no-such-file.lex", 0},
      {"three-copy.lex", 1},          // no file 1
  };
  for (const Case& c : cases) {
    const Unpacked unpacked = Load(LexFixture(c.fixture), c.fileIndex);
    // Every refusal must also leave the block null, so the caller never has something to free
    // after a failure.
    EXPECT_EQ(unpacked.result, LexLoadFailed) << c.fixture << " file " << c.fileIndex;
    EXPECT_TRUE(unpacked.nullBlock) << c.fixture;
  }
}

// ---- Archives written by hand, to declare sizes no tool would write ----------

void PutNumber(Bytes& out, std::uint64_t value) {
  // Values below 0x80 take one byte; anything larger is 0xFF followed by all eight bytes, least
  // significant first. For example, 200 gives FF C8 and seven zero bytes.
  if (value < 0x80) {
    out.push_back(static_cast<unsigned char>(value));
    return;
  }
  out.push_back(0xFF);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Writes the low `bytes` bytes of value, least significant first: 0x0102 with 2 gives 02 01.
void PutLittleEndian(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

enum class Coder { Copy, Lzma };

// PackInfo and UnpackInfo of one folder with one coder and one packed stream.
void PutStreamsInfo(Bytes& out, Coder coder, std::uint64_t packSize, std::uint64_t unpackSize) {
  // Only the pack size and the unpack size vary; they go in through PutNumber between fixed bytes,
  // and the coder's own bytes are picked below.
  out.insert(out.end(), {0x06, 0x00, 0x01, 0x09});
  PutNumber(out, packSize);
  out.insert(out.end(), {0x00, 0x07, 0x0B, 0x01, 0x00, 0x01});
  if (coder == Coder::Copy) {
    out.insert(out.end(), {0x01, 0x00});
  } else {
    out.insert(out.end(), {0x23, 0x03, 0x01, 0x01, 0x05, 0x5D, 0x00, 0x00, 0x01, 0x00});
  }
  out.push_back(0x0C);
  PutNumber(out, unpackSize);
  out.insert(out.end(), {0x00, 0x00});
}

// A header database with one file in one folder.
Bytes PlainHeader(Coder coder, std::uint64_t packSize, std::uint64_t unpackSize) {
  Bytes header{0x01, 0x04};
  PutStreamsInfo(header, coder, packSize, unpackSize);
  header.insert(header.end(), {0x05, 0x01, 0x00, 0x00});
  return header;
}

// A header database whose one file has its modification time given twice: the
// decoder drops the first time's blocks without freeing them.
Bytes HeaderWithRepeatedTime(std::uint64_t size) {
  Bytes header{0x01, 0x04};
  PutStreamsInfo(header, Coder::Copy, size, size);
  header.insert(header.end(), {0x05, 0x01});
  // The same time record, with the same value, is written twice in a row.
  for (int time = 0; time < 2; ++time) {
    header.insert(header.end(), {0x14, 0x0A, 0x01, 0x00});
    PutLittleEndian(header, 0x01D0000000000000, 8);
  }
  header.insert(header.end(), {0x00, 0x00});
  return header;
}

// A packed header database whose folder declares `unpackSize`.
Bytes EncodedHeader(std::uint64_t packSize, std::uint64_t unpackSize) {
  Bytes header{0x17};
  PutStreamsInfo(header, Coder::Copy, packSize, unpackSize);
  return header;
}

// Lays out an 8-byte start, the CRC of a 20-byte tail, the tail itself (packed size, header size
// and header CRC, 8 + 8 + 4 bytes), then the packed data and the header.
Bytes LexArchive(const Bytes& packed, const Bytes& header) {
  // The CRC table must be filled before CrcCalc, so it is filled here whichever test runs first.
  CrcGenerateTable();
  Bytes tail;
  PutLittleEndian(tail, packed.size(), 8);
  PutLittleEndian(tail, header.size(), 8);
  PutLittleEndian(tail, CrcCalc(header.data(), header.size()), 4);
  Bytes archive{'L', 'E', 'X', 'Q', 'X', 'W', 0, 4};
  PutLittleEndian(archive, CrcCalc(tail.data(), tail.size()), 4);
  archive.insert(archive.end(), tail.begin(), tail.end());
  archive.insert(archive.end(), packed.begin(), packed.end());
  archive.insert(archive.end(), header.begin(), header.end());
  return archive;
}

TEST(LoadLexArchive, ReadsAHandWrittenArchive) {
  TempFolder folder;
  const Bytes text{'a', '\r', '\n'};
  // Copy with a packed and unpacked size of 3 matches the data exactly, so its acceptance shows
  // that the builder's layout loads and that the refusals below come from the declared sizes.
  WriteBytes(folder.File("plain.lex"), LexArchive(text, PlainHeader(Coder::Copy, 3, 3)));
  const Unpacked unpacked = Load(folder.File16("plain.lex"));
  EXPECT_EQ(unpacked.result, LexLoaded);
  EXPECT_EQ(unpacked.text, "a\r\n");
}

TEST(LoadLexArchive, LeavesNothingAllocatedWhenTheDecoderLosesABlock) {
  TempFolder folder;
  const Bytes text{'a', '\r', '\n'};
  WriteBytes(folder.File("times.lex"), LexArchive(text, HeaderWithRepeatedTime(3)));
  // Whatever it answers, the leak check at exit finds nothing left behind.
  const Unpacked unpacked = Load(folder.File16("times.lex"));
  // Either result is allowed, but a success must still give the right text.
  if (unpacked.result == LexLoaded) {
    EXPECT_EQ(unpacked.text, "a\r\n");
  }
}

// The decoder allocates a declared size before reading; these sizes would
// take a terabyte or more than the archive's size can hold.
TEST(LoadLexArchive, RefusesDeclaredSizesTheArchiveCannotJustify) {
  struct Case {
    const char* name;
    Bytes archive;
  };
  // Each archive carries only 16 packed bytes, far fewer than any of the declared sizes. The 64
  // MiB LZMA row is refused as well, though it is far below a terabyte.
  const Bytes packed(16, 'x');
  const Case cases[] = {
      {"copy folder of a terabyte", LexArchive(packed, PlainHeader(Coder::Copy, 16, std::uint64_t{1} << 40))},
      {"lzma folder of a terabyte", LexArchive(packed, PlainHeader(Coder::Lzma, 16, std::uint64_t{1} << 40))},
      {"lzma folder of 64 MiB", LexArchive(packed, PlainHeader(Coder::Lzma, 16, std::uint64_t{64} << 20))},
      {"packed header of a terabyte", LexArchive(packed, EncodedHeader(16, std::uint64_t{1} << 40))},
      {"size beyond 64 bits of memory", LexArchive(packed, PlainHeader(Coder::Lzma, 16, ~std::uint64_t{0}))},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    WriteBytes(folder.File("hostile.lex"), c.archive);
    EXPECT_EQ(Load(folder.File16("hostile.lex")).result, LexLoadFailed) << c.name;
  }
}

// ---- The stream the decoder reads through --------------------------------------

class LexStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    // Twelve bytes, an 8-byte start and four data bytes, so seeks from both ends and reads across
    // the start can be checked.
    WriteBytes(folder.File("stream.lex"), {'L', 'E', 'X', 'Q', 'X', 'W', 0, 4, 'd', 'a', 't', 'a'});
    file = platform::OpenFile(folder.File16("stream.lex").c_str(), "rb");
    ASSERT_NE(file, nullptr);
  }
  void TearDown() override { std::fclose(file); }

  std::string Read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t size = count;
    // LexRead lowers size to the count actually read, and the string is cut to match.
    EXPECT_EQ(LexRead(&stream.vt, bytes.data(), &size), SZ_OK);
    bytes.resize(size);
    return bytes;
  }
  Int64 Seek(Int64 offset, ESzSeek origin) {
    // LexSeek writes the new absolute position back into offset, which is returned.
    EXPECT_EQ(LexSeek(&stream.vt, &offset, origin), SZ_OK);
    return offset;
  }

  TempFolder folder;
  std::FILE* file = nullptr;
  LexInStream stream{};
};

TEST_F(LexStreamTest, PresentsTheSevenZipSignatureWhereverAReadStarts) {
  ASSERT_TRUE(StartLexInStream(&stream, file));
  EXPECT_EQ(stream.size, 12u);
  // The first six bytes come back as the signature shown in place of the file's own, and the next
  // two come from the file. Reads starting at 3 or 5 get the matching tail of those 8 bytes.
  EXPECT_EQ(Read(8), std::string("7z\xBC\xAF\x27\x1C\0\4", 8));
  EXPECT_EQ(Seek(3, SZ_SEEK_SET), 3);
  EXPECT_EQ(Read(4), std::string("\xAF\x27\x1C\0", 4));
  EXPECT_EQ(Seek(-2, SZ_SEEK_CUR), 5);
  EXPECT_EQ(Read(2), std::string("\x1C\0", 2));
  EXPECT_EQ(Seek(-4, SZ_SEEK_END), 8);
  EXPECT_EQ(Read(100), "data");  // a short count at the end, still SZ_OK
  EXPECT_EQ(Read(1), "");
}

TEST_F(LexStreamTest, RefusesASeekBeforeTheStart) {
  ASSERT_TRUE(StartLexInStream(&stream, file));
  // -1 from the start, and -20 from the current position, both lie before byte 0 of a 12-byte
  // stream.
  Int64 offset = -1;
  EXPECT_NE(LexSeek(&stream.vt, &offset, SZ_SEEK_SET), SZ_OK);
  offset = -20;
  EXPECT_NE(LexSeek(&stream.vt, &offset, SZ_SEEK_CUR), SZ_OK);
}

TEST(LexAlloc, RefusesZeroAndWhatIsBeyondItsLimit) {
  // With a limit of 64, exactly 64 bytes are granted, while zero and 65 are refused. A granted
  // block has one zero byte past its requested size.
  const LexAllocator allocator = MakeLexAllocator(64);
  EXPECT_EQ(LexAlloc(&allocator.vt, 0), nullptr);
  EXPECT_EQ(LexAlloc(&allocator.vt, 65), nullptr);
  auto* block = static_cast<unsigned char*>(LexAlloc(&allocator.vt, 64));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[64], 0);  // the spare zero byte
  LexFree(&allocator.vt, block);
  // A null pointer must be accepted by LexFree as well.
  LexFree(&allocator.vt, nullptr);
}

}  // namespace
