#pragma once
// The read-only main lexicon, loaded from a LEX archive.
#include <cstddef>
#include <memory>

#include "engine/dictionary.h"
#include "engine/lex_entry_index.h"

class lexdictionary : public dictionary {
 public:
  explicit lexdictionary(std::uint16_t type);
  ~lexdictionary() override;

  std::uint32_t create(const char16_t* name, std::uint16_t languageId, std::uint16_t type) override;
  // Loads the archive at altPath, or at path when altPath is null: 0, or
  // ErrorMainLexicon with the list unchanged (a path of more than 511 units is
  // refused rather than cut). A second open replaces what the first loaded.
  std::uint32_t open(const char16_t* path, const char16_t* altPath) override;
  std::uint32_t openunicode(const char16_t* path, const char16_t* altPath) override;
  // Exact whole-line lookup of the zero-terminated word among the lines
  // decoded from UTF-8; the first call decodes them (once, should several
  // threads call at the same time). 0 while memory for them runs short.
  std::uint32_t findw(const char16_t* word, std::uint32_t* out, std::uint16_t length) override;
  // Whether an entry equals the word, found as the binary search of the line
  // index finds it; never reads past the text. The out value is the last line
  // the binary search compared, or 0 when the hash table answered.
  std::uint32_t find(const unsigned char* word, std::uint32_t* out, std::uint16_t length) override;
  // Tells the list that find will soon be asked for the word, so that a
  // caller with several words can overlap their memory waits: first each
  // word's table slot, then each word's entry. Changes nothing.
  enum class FindHint { TableSlot, Entry };
  void HintFind(const unsigned char* word, std::uint16_t length, FindHint hint) const;
  std::uint32_t add(const char16_t* word) override;
  std::uint32_t addw(const char16_t* word) override;
  std::uint32_t remove(const char16_t* word) override;
  // Frees both blocks and marks the list closed; the decoded lines stay (the
  // blocks are kept for them until the list goes when none were decoded yet).
  std::uint32_t close(std::uint32_t flag) override;
  // Shrinks the index to one line and the text to its first 11 bytes; the
  // decoded lines stay. 1, changing nothing, for a lexicon without a text block
  // (empty or closed) or when the text block cannot be resized.
  std::uint32_t clear() override;
  std::uint32_t tag() override;
  std::uint32_t getlist(std::uint32_t start, CheckResult* result) override;

 private:
  void ReleaseBlocks();
  LexLines TextLines() const;
  bool DecodedLines();

  // Bytes of textBlock that find may read: the whole text (followed by a zero
  // byte) once loaded; after clear the first line, or 0 when it was cut.
  std::size_t textSize_ = 0;
  // The lines decoded from UTF-8 for findw, one set for each open. The base's
  // wordSet stays empty: this set is never edited, so it is kept compact and
  // sorted instead.
  struct WideLines;
  std::unique_ptr<WideLines> wide_;
  // The entries of a large lexicon, for find.
  LexEntryIndex entries_;
};
