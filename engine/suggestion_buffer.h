#pragma once
// The host's side of a suggestion call: the entries go into `suggestions`,
// one after another, each ended by a zero, and the list is closed by one more
// zero; the item array points at them. Nothing is written beyond
// bufferCapacity units or itemCapacity items.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/speller_api.h"

class SuggestionBuffer {
 public:
  // The counts run in 16 bits; a larger buffer is used up to this many units.
  static constexpr std::uint32_t kMaxUnits = 0xFFFF;

  // Starts an empty list: itemCount 0 and, when the buffer has room for it,
  // the closing zero at its start.
  explicit SuggestionBuffer(CheckResult& result);
  SuggestionBuffer(const SuggestionBuffer&) = delete;
  SuggestionBuffer& operator=(const SuggestionBuffer&) = delete;

  // Whether an entry of `length` units fits with its own zero and the zero
  // that closes the list, and an item is still free.
  bool HasRoomFor(std::size_t length) const;

  // The status of a call that stopped because the next entry did not fit:
  // StatusOk while entries were written and items are left, otherwise
  // StatusSuggestionsFull.
  CheckStatus StopStatus() const;

  // Appends an entry (it holds no zero) and points the next item at it.
  // Refuses, writing nothing, when HasRoomFor(entry.size()) does not hold.
  bool Add(std::u16string_view entry);

  // The entries written so far with their zeros (the closing zero excluded).
  std::u16string_view Entries() const { return {result_.suggestions, used_}; }

  // Ends the call: status, and charsUsed = the units taken by the entries.
  void Finish(CheckStatus status);

 private:
  CheckResult& result_;
  std::uint32_t capacity_;
  std::uint16_t used_ = 0;
};
