#pragma once
// The editable word list: the three session lists and the user lexicons.
// Its words live in wordSet; its blocks hold only the header line. Operations
// that grow wordSet may throw std::bad_alloc, which the entry points catch;
// close catches it itself and reports ErrorFileSave.
#include <string>

#include "engine/dictionary.h"
#include "engine/session_edits.h"

class dicdictionary : public dictionary {
 public:
  // A user lexicon before openunicode: no blocks, entryCount 0.
  explicit dicdictionary(std::uint16_t type);
  // A session list: runs create (see there for a failed allocation).
  dicdictionary(const char16_t* name, std::uint16_t languageId, std::uint16_t type);
  ~dicdictionary() override;

  // Empty list with its header line; returns 1. When a block cannot be
  // allocated it returns 0 and leaves the list without blocks (lineIndex and
  // textBlock null, entryCount 0): SpellerInit reports that as ErrorNoMemory.
  // A name of more than 511 units leaves `name` empty rather than cut.
  std::uint32_t create(const char16_t* name, std::uint16_t languageId, std::uint16_t type) override;
  // Whole-file loader (no caller): replaces wordSet by the file's non-empty
  // lines when the file has the mark; ErrorFileOpen when it cannot be read.
  std::uint32_t open(const char16_t* path, const char16_t* altPath) override;
  // Adds the words of a user dictionary file and takes the path as `name`: 0.
  // A missing file adds nothing. A file that exists but cannot be read whole
  // (it cannot be opened, a read fails, or it has bytes but not the mark)
  // gives ErrorFileOpen and changes nothing, so it is never written over.
  // A path of more than 511 units is not opened and leaves `name` as it was,
  // so no other file is ever read or written in its place.
  std::uint32_t openunicode(const char16_t* path, const char16_t* altPath) override;
  std::uint32_t findw(const char16_t* word, std::uint32_t* out, std::uint16_t length) override;
  std::uint32_t find(const unsigned char* word, std::uint32_t* out, std::uint16_t length) override;
  // add, addw and remove refuse a word of more than 511 units (it would
  // otherwise become another word); add and addw refuse on a read-only list.
  std::uint32_t add(const char16_t* word) override;
  std::uint32_t addw(const char16_t* word) override;
  // Erases both stored forms of the word: the narrow one (as add stores it)
  // and the wide one (as addw and openunicode store it).
  std::uint32_t remove(const char16_t* word) override;
  // Writes a writable list back, then releases the blocks and marks the list
  // closed: under the writers' lock, the file as it is now gets this
  // session's additions and removals, and the lines that hold no word stay
  // after the words. ErrorFileSave, with the list and the file unchanged,
  // when the file is missing, cannot be read whole or cannot be replaced.
  std::uint32_t close(std::uint32_t flag) override;
  // Resets the blocks to the header line and empties wordSet: 0. Returns 1,
  // changing nothing else, when the list has no blocks or one cannot be resized.
  std::uint32_t clear() override;
  std::uint32_t tag() override;
  // Lists the words from the start-th on, each with its zero, while they fit
  // the host's buffer (at most 65535 units of it are used).
  std::uint32_t getlist(std::uint32_t start, CheckResult* result) override;

 private:
  bool IsWrittenBack() const;
  // Edits of the words; a list that is written back remembers them.
  void Insert(std::u16string word);
  void Erase(const std::u16string& word);
  bool WriteBack() const;

  SessionEdits edits_;
};
