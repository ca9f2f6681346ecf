#pragma once
// A hash table over the entries of a main lexicon, so that find reaches an
// entry with one or two cache misses instead of the twenty-odd steps of a
// binary search over a large text.
//
// It gives the binary search's answer exactly: over lines whose entries hold
// only bytes above 0x20 and stand in ascending order, the binary search finds
// a word of such bytes exactly when some entry equals it. A text that is not
// in that form builds no index, and a word with a byte below 0x21 (a blank, a
// control byte, its zero) is left to the binary search.
#include <cstddef>
#include <cstdint>
#include <memory>

// The lines of a lexicon text: the starts of `count` lines, and where the
// bytes that may be read end.
struct LexLines {
  const unsigned char* const* starts = nullptr;
  std::uint32_t count = 0;
  const unsigned char* end = nullptr;
};

// The Part's binary search of the line index with ComparePrefix: true when
// an entry equals the first `length` bytes of the zero-terminated word;
// *lastCompared is the last line compared (0 when there are no lines).
bool SearchLineIndex(LexLines lines, const unsigned char* word, std::uint16_t length, std::uint32_t* lastCompared);

// Whether the index can answer for the word: all its first `length` bytes
// are above 0x20.
bool IsIndexableWord(const unsigned char* word, std::uint16_t length);

class LexEntryIndex {
 public:
  // Indexes the entries of the lines. False, holding nothing, when an entry
  // holds a byte below 0x21 before its CR or blank (a line ended by LF alone,
  // a control byte), when the entries are out of order, when the text is too
  // large for 32-bit offsets, or when there is no memory for the table. The
  // text must stay where it is while the index is used.
  bool Build(LexLines lines);
  bool IsBuilt() const { return slots_ != nullptr; }
  void Reset();

  // Whether an entry equals the word's first `length` bytes. Only for a
  // built index and an indexable word.
  bool Contains(const unsigned char* word, std::uint16_t length) const;

  std::size_t HeldBytes() const { return capacity_ * sizeof(std::uint32_t); }

  // Hints for a lookup of the word soon to come, so that the memory waits of
  // several lookups overlap: the first fetches the slot where its probe
  // starts, the second (once that slot has come) the entry the slot names.
  // Only for a built index and an indexable word; neither changes anything.
  void PrefetchSlot(const unsigned char* word, std::uint16_t length) const;
  void PrefetchEntry(const unsigned char* word, std::uint16_t length) const;

 private:
  struct FreeSlots {
    void operator()(std::uint32_t* slots) const;
  };

  bool Allocate(std::uint32_t entries);
  bool InsertEntries(LexLines lines);
  std::size_t Position(std::uint64_t hash) const;
  void Insert(std::uint64_t hash, std::size_t offset);
  bool EntryEquals(std::uint32_t slot, const unsigned char* word, std::uint16_t length) const;

  // A slot is 0 when empty, else (offset of the entry + 1) << tagBits_ | tag,
  // the tag being low bits of the entry's hash: most slots of other entries
  // are passed over without reading the text.
  std::unique_ptr<std::uint32_t[], FreeSlots> slots_;
  std::size_t capacity_ = 0;
  unsigned tagBits_ = 0;
  std::uint32_t tagMask_ = 0;
  const unsigned char* text_ = nullptr;
  std::size_t textSize_ = 0;
};
