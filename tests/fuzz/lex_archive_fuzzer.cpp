// Arbitrary bytes as a LEX archive: open loads or refuses them, and a loaded
// main lexicon answers every lookup, before and after clear and close, without
// a sanitizer report, a leak or a hang.
//
// Most mutations would only ever meet the CRC of the start header or of the
// header database, so both CRCs are set right before the bytes are written,
// unless the low bit of byte 7 (the minor version, which the decoder ignores)
// asks for the bytes as they are.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "7zCrc.h"
#include "engine/lexdictionary.h"

namespace {

std::string ArchivePath() {
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/tavelquin-lex-fuzz-" + std::to_string(getpid()) + ".lex";
}

constexpr std::size_t kStartHeaderBytes = 32;

std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void WriteCrc(std::uint8_t* at, std::uint32_t crc) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

void SetCrcs(std::vector<std::uint8_t>& archive) {
  if (archive.size() < kStartHeaderBytes || (archive[7] & 1)) return;
  const std::uint64_t offset = ReadLittleEndian(&archive[12], 8);
  const std::uint64_t size = ReadLittleEndian(&archive[20], 8);
  const std::uint64_t room = archive.size() - kStartHeaderBytes;
  if (offset <= room && size <= room - offset) {
    WriteCrc(&archive[28], CrcCalc(&archive[kStartHeaderBytes + offset], size));
  }
  WriteCrc(&archive[8], CrcCalc(&archive[12], 20));
}

bool WriteArchive(const std::string& path, const std::vector<std::uint8_t>& archive) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(archive.data(), 1, archive.size(), file) == archive.size();
  return std::fclose(file) == 0 && written;
}

std::uint32_t FindBytes(lexdictionary& list, const std::string& word) {
  std::uint32_t out = 0;
  return list.find(reinterpret_cast<const unsigned char*>(word.c_str()), &out, static_cast<std::uint16_t>(word.size()));
}

std::uint32_t FindWide(lexdictionary& list, const std::u16string& word) {
  std::uint32_t out = 0;
  return list.findw(word.c_str(), &out, static_cast<std::uint16_t>(word.size()));
}

// Words made from the lexicon's own first lines, and some that run long.
void LookUp(lexdictionary& list) {
  const std::uint32_t lines = list.lineIndex && list.textBlock ? std::min<std::uint32_t>(list.entryCount, 4) : 0;
  for (std::uint32_t i = 0; i < lines; ++i) {
    const unsigned char* start = list.lineIndex[i];
    std::string word;
    for (std::size_t n = 0; n < 40 && start + n < list.lineIndex[i + 1] && start[n] > 0x20; ++n) word += char(start[n]);
    FindBytes(list, word);
    FindWide(list, std::u16string(word.begin(), word.end()));
  }
  FindBytes(list, std::string(600, 'x'));
  FindBytes(list, "");
  FindWide(list, u"a");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = ArchivePath();
  CrcGenerateTable();
  std::vector<std::uint8_t> archive(data, data + size);
  SetCrcs(archive);
  if (!WriteArchive(path, archive)) return 0;
  const std::u16string path16(path.begin(), path.end());
  lexdictionary list(TypeMainLexicon);
  if (list.open(nullptr, path16.c_str()) != ErrorNone) return 0;
  LookUp(list);
  if (list.clear() == 0) {
    FindBytes(list, std::string(40, 'x'));
    FindBytes(list, "a");
  }
  list.close(0);
  FindWide(list, u"a");
  return 0;
}
