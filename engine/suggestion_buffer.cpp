/*
 * Writes a suggestion list straight into the host's CheckResult. Add copies each entry into the
 * shared buffer behind the ones before it and keeps a closing zero after the last. HasRoomFor and
 * StopStatus tell the caller when to stop and with which status, and Finish records that status
 * and the units used.
 */
#include "engine/suggestion_buffer.h"

#include <algorithm>

SuggestionBuffer::SuggestionBuffer(CheckResult& result)
    : result_(result), capacity_(std::min(result.bufferCapacity, kMaxUnits)) {
  result_.itemCount = 0;
  if (capacity_ >= 1) result_.suggestions[0] = 0;
}

bool SuggestionBuffer::HasRoomFor(std::size_t length) const {
  // The entry, its zero and the closing zero; 64-bit arithmetic so that no
  // length can wrap the sum.
  const std::uint64_t needed = std::uint64_t{used_} + length + 2;
  return needed <= capacity_ && result_.itemCount < result_.itemCapacity;
}

CheckStatus SuggestionBuffer::StopStatus() const {
  return used_ > 0 && result_.itemCount < result_.itemCapacity ? StatusOk : StatusSuggestionsFull;
}

bool SuggestionBuffer::Add(std::u16string_view entry) {
  if (!HasRoomFor(entry.size())) return false;
  char16_t* const start = result_.suggestions + used_;
  std::copy(entry.begin(), entry.end(), start);
  start[entry.size()] = 0;
  result_.items[result_.itemCount].text = start;
  ++result_.itemCount;
  // The cast cannot truncate: HasRoomFor showed used_ + size + 2 fits in capacity_, which is at
  // most 0xFFFF.
  used_ = static_cast<std::uint16_t>(used_ + entry.size() + 1);
  result_.suggestions[used_] = 0;
  return true;
}

void SuggestionBuffer::Finish(CheckStatus status) {
  result_.status = status;
  result_.charsUsed = used_;
}
