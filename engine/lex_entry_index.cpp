/*
 * Builds a hash index over the entries of a sorted lexicon text and answers exact lookups,
 * alongside a binary search over the same lines. Build checks that entries run in CompareEntries
 * order, drops repeats, and packs each distinct entry into one 32-bit slot: its text offset plus
 * one in the high bits and a tag from its hash in the low bits, with zero meaning empty. Contains
 * probes linearly from the slot Position picks and confirms a tag match against the text, which
 * the index points into rather than copies. PrefetchSlot and PrefetchEntry only warm caches for a
 * later lookup of the same word.
 */
#include "engine/lex_entry_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/lex_lines.h"

namespace {

constexpr unsigned char kLowestEntryByte = 0x21;
constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kBlank = 0x20;
// Inserts are made in groups whose slots are fetched ahead, so the misses of
// the table's random writes overlap.
constexpr std::size_t kInsertGroup = 16;

// Reads count bytes (at most 8) into a zeroed value; the bytes beyond count stay zero.
std::uint64_t Load(const unsigned char* bytes, std::size_t count) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes, count);
  return value;
}

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

std::uint64_t HashBytes(const unsigned char* bytes, std::size_t length) {
  // Seeding with the length keeps a tail such as "ab" apart from "ab" followed by zero bytes,
  // which the zero padding of Load would otherwise make equal.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ length;
  for (; length >= 8; bytes += 8, length -= 8) h = (h ^ Load(bytes, 8)) * 0xBF58476D1CE4E5B9ull;
  if (length > 0) h = (h ^ Load(bytes, length)) * 0x94D049BB133111EBull;
  return Mix(h);
}

bool IsEntryByte(unsigned char byte) { return byte >= kLowestEntryByte; }

// The entry of the line at `start`: its bytes up to the first CR, blank or the
// end of the text. Null when another byte below 0x21 comes first.
const unsigned char* EntryEnd(const unsigned char* start, const unsigned char* textEnd) {
  const unsigned char* end = std::find_if_not(start, textEnd, IsEntryByte);
  // An entry may end only at CR, blank or the end of the text; a line that ends at LF or any other
  // control byte makes Build fail.
  if (end != textEnd && *end != kCarriageReturn && *end != kBlank) return nullptr;
  return end;
}

// Entries compared as ComparePrefix orders them: by unsigned bytes, an entry
// before the longer ones that begin with it.
int CompareEntries(const unsigned char* a, std::size_t aLength, const unsigned char* b, std::size_t bLength) {
  const int common = std::memcmp(a, b, std::min(aLength, bLength));
  if (common != 0) return common;
  return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

struct Entry {
  std::uint64_t hash;
  std::size_t offset;
};

}  // namespace

// Binary search of the sorted lines by ComparePrefix; *lastCompared is the last line compared,
// matched or not, and 0 when there are no lines.
bool SearchLineIndex(LexLines lines, const unsigned char* word, std::uint16_t length, std::uint32_t* lastCompared) {
  *lastCompared = 0;
  if (lines.count == 0) return false;
  std::uint32_t low = 0;
  std::uint32_t high = lines.count;
  std::uint32_t mid = 0;
  int order = 0;
  do {
    mid = low + (high - low) / 2;
    const unsigned char* line = lines.starts[mid];
    order = ComparePrefix(word, LineBytes(line, static_cast<std::size_t>(lines.end - line)), length);
    if (order < 0) high = mid;
    // When low equals mid, high is low + 1 and that one line has just been compared, so stepping
    // past it makes low equal high and ends the loop.
    if (order > 0) low = low == mid ? low + 1 : mid;
  } while (order != 0 && low != high);
  *lastCompared = mid;
  return order == 0;
}

// Contains can find only words made wholly of bytes 0x21 and above, the bytes an entry may hold.
bool IsIndexableWord(const unsigned char* word, std::uint16_t length) {
  return std::all_of(word, word + length, IsEntryByte);
}

void LexEntryIndex::FreeSlots::operator()(std::uint32_t* slots) const { std::free(slots); }

bool LexEntryIndex::Build(LexLines lines) {
  Reset();
  if (lines.count == 0) return false;
  text_ = lines.starts[0];
  textSize_ = static_cast<std::size_t>(lines.end - text_);
  if (!Allocate(lines.count) || !InsertEntries(lines)) {
    Reset();
    return false;
  }
  return true;
}

bool LexEntryIndex::InsertEntries(LexLines lines) {
  const unsigned char* textEnd = text_ + textSize_;
  Entry group[kInsertGroup];
  std::size_t grouped = 0;
  const unsigned char* previous = nullptr;
  std::size_t previousLength = 0;
  for (std::uint32_t line = 0; line < lines.count; ++line) {
    const unsigned char* start = lines.starts[line];
    const unsigned char* end = EntryEnd(start, textEnd);
    if (!end) return false;
    const auto length = static_cast<std::size_t>(end - start);
    // The first line has no predecessor, so -1 lets it in; a line that sorts before its
    // predecessor fails the whole build.
    const int order = previous ? CompareEntries(previous, previousLength, start, length) : -1;
    if (order > 0) return false;
    previous = start;
    previousLength = length;
    if (order == 0) continue;  // a repeated entry: the first one answers
    const Entry entry{HashBytes(start, length), static_cast<std::size_t>(start - text_)};
    // Fetched for writing now, the slot is written only once the group of 16 fills, by which time
    // the miss has been served.
    __builtin_prefetch(&slots_[Position(entry.hash)], 1);
    group[grouped++] = entry;
    if (grouped < kInsertGroup) continue;
    for (const Entry& held : group) Insert(held.hash, held.offset);
    grouped = 0;
  }
  // The last, partly filled group.
  for (std::size_t i = 0; i < grouped; ++i) Insert(group[i].hash, group[i].offset);
  return true;
}

void LexEntryIndex::Reset() {
  slots_.reset();
  capacity_ = 0;
  text_ = nullptr;
  textSize_ = 0;
}

bool LexEntryIndex::Contains(const unsigned char* word, std::uint16_t length) const {
  const std::uint64_t hash = HashBytes(word, length);
  const std::uint32_t tag = static_cast<std::uint32_t>(hash) & tagMask_;
  // Capacity always exceeds the number of entries inserted, so an empty slot exists and every
  // probe ends.
  for (std::size_t at = Position(hash);; at = at + 1 == capacity_ ? 0 : at + 1) {
    const std::uint32_t slot = slots_[at];
    if (slot == 0) return false;
    if ((slot & tagMask_) == tag && EntryEquals(slot, word, length)) return true;
  }
}

void LexEntryIndex::PrefetchSlot(const unsigned char* word, std::uint16_t length) const {
  __builtin_prefetch(&slots_[Position(HashBytes(word, length))]);
}

void LexEntryIndex::PrefetchEntry(const unsigned char* word, std::uint16_t length) const {
  const std::uint64_t hash = HashBytes(word, length);
  const std::uint32_t slot = slots_[Position(hash)];
  // Only the home slot is looked at; an entry that probing placed further on gets no prefetch of
  // its text.
  if (slot != 0 && (slot & tagMask_) == (static_cast<std::uint32_t>(hash) & tagMask_)) {
    __builtin_prefetch(text_ + ((slot >> tagBits_) - 1));
  }
}

// A third of the slots stay empty, which keeps the runs of linear probing short.
bool LexEntryIndex::Allocate(std::uint32_t entries) {
  // Offsets plus one run up to textSize_, which fits in bit_width(textSize_) bits; the rest of the
  // 32 bits are tag. A text of 1,000,000 bytes gives 20 offset bits and a 12-bit tag, and at 32
  // offset bits no tag bit would be left.
  const unsigned offsetBits = static_cast<unsigned>(std::bit_width(textSize_));
  if (offsetBits == 0 || offsetBits >= 32) return false;
  // For example, 1,000,000 entries get 1,500,001 slots.
  const std::size_t capacity = static_cast<std::size_t>(entries) + entries / 2 + 1;
  if (capacity > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t)) return false;
  slots_.reset(static_cast<std::uint32_t*>(std::calloc(capacity, sizeof(std::uint32_t))));
  if (!slots_) return false;
  capacity_ = capacity;
  tagBits_ = 32 - offsetBits;
  tagMask_ = (std::uint32_t{1} << tagBits_) - 1;
  return true;
}

// The high half of the hash scaled to the table; the tag takes the low bits.
std::size_t LexEntryIndex::Position(std::uint64_t hash) const {
  // Multiplying the 32 high bits by capacity_ and keeping the top 32 bits of the product maps them
  // evenly onto 0 to capacity_ - 1 without a division.
  return static_cast<std::size_t>(((hash >> 32) * capacity_) >> 32);
}

void LexEntryIndex::Insert(std::uint64_t hash, std::size_t offset) {
  std::size_t at = Position(hash);
  while (slots_[at] != 0) at = at + 1 == capacity_ ? 0 : at + 1;
  // The stored offset is one more than the real one, so no filled slot is ever zero.
  slots_[at] = static_cast<std::uint32_t>((offset + 1) << tagBits_) | (static_cast<std::uint32_t>(hash) & tagMask_);
}

bool LexEntryIndex::EntryEquals(std::uint32_t slot, const unsigned char* word, std::uint16_t length) const {
  const std::size_t offset = (slot >> tagBits_) - 1;
  // A word longer than the text left after the offset cannot match, and the comparison would read
  // past the end.
  if (textSize_ - offset < length) return false;
  const unsigned char* entry = text_ + offset;
  if (std::memcmp(entry, word, length) != 0) return false;
  // Equal bytes are not enough: the entry must also end there, or "ab" would match the entry
  // "abc".
  return offset + length == textSize_ || !IsEntryByte(entry[length]);
}
