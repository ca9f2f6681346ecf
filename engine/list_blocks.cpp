#include "engine/list_blocks.h"

#include <algorithm>
#include <cstdio>

#include "platform/movable_memory.h"

namespace {

void WriteHeaderLine(unsigned char* text, std::uint16_t languageId) {
  char line[24];
  const int length = std::snprintf(line, sizeof line, "#LID %u\r\n", static_cast<unsigned>(languageId));
  // Only four-digit ids are given; a shorter line leaves zeros behind it, a
  // longer one (never used) keeps what fits: no one reads the line back.
  const std::size_t bytes = std::min(static_cast<std::size_t>(std::max(length, 0)), kHeaderLineBytes);
  std::copy(line, line + bytes, text);
}

}  // namespace

bool AllocateHeaderLine(dictionary& list, std::uint16_t languageId) {
  auto* index = static_cast<unsigned char**>(platform::AllocLockedBlock(sizeof(unsigned char*)));
  auto* text = static_cast<unsigned char*>(platform::AllocLockedBlock(kHeaderLineBytes));
  if (!index || !text) {
    platform::FreeLockedBlock(index);
    platform::FreeLockedBlock(text);
    list.lineIndex = nullptr;
    list.textBlock = nullptr;
    return false;
  }
  WriteHeaderLine(text, languageId);
  index[0] = text;
  list.lineIndex = index;
  list.textBlock = text;
  return true;
}

bool ResetBlocksToHeaderLine(dictionary& list) {
  if (!list.lineIndex || !list.textBlock) return false;
  // Each block is kept at the address its lock gives as soon as it has it, so
  // a later failure leaves no dangling pointer behind.
  void* index = platform::ResizeLockedBlock(list.lineIndex, sizeof(unsigned char*));
  if (!index) return false;
  list.lineIndex = static_cast<unsigned char**>(index);
  void* text = platform::ResizeLockedBlock(list.textBlock, kHeaderLineBytes);
  if (!text) return false;
  list.textBlock = static_cast<unsigned char*>(text);
  list.lineIndex[0] = list.textBlock;
  list.entryCount = 1;
  return true;
}

void ReleaseBlocks(dictionary& list) {
  platform::FreeLockedBlock(list.lineIndex);
  platform::FreeLockedBlock(list.textBlock);
  list.lineIndex = nullptr;
  list.textBlock = nullptr;
}
