#pragma once
// A word list of a speller session: the three session lists, the user
// lexicons (dicdictionary) and the main lexicon (lexdictionary). The twelve
// virtual operations keep this slot order.
#include <cstdint>
#include <set>
#include <string>

#include "engine/speller_api.h"

// A list's words, ordered by code units as unsigned numbers; looked up by view,
// so a lookup allocates nothing.
using WordSet = std::set<std::u16string, std::less<>>;

class dictionary {
 public:
  dictionary() = default;
  dictionary(const dictionary&) = delete;
  dictionary& operator=(const dictionary&) = delete;

  virtual std::uint32_t create(const char16_t* name, std::uint16_t languageId, std::uint16_t type) = 0;
  virtual std::uint32_t open(const char16_t* path, const char16_t* altPath) = 0;
  virtual std::uint32_t openunicode(const char16_t* path, const char16_t* altPath) = 0;
  virtual std::uint32_t findw(const char16_t* word, std::uint32_t* out, std::uint16_t length) = 0;
  virtual std::uint32_t find(const unsigned char* word, std::uint32_t* out, std::uint16_t length) = 0;
  virtual std::uint32_t add(const char16_t* word) = 0;
  virtual std::uint32_t addw(const char16_t* word) = 0;
  virtual std::uint32_t remove(const char16_t* word) = 0;
  virtual std::uint32_t close(std::uint32_t flag) = 0;
  virtual std::uint32_t clear() = 0;
  virtual std::uint32_t tag() = 0;
  virtual std::uint32_t getlist(std::uint32_t start, CheckResult* result) = 0;
  virtual ~dictionary() = default;

  // Lines in lineIndex (the header line of an editable list, the lexicon's lines).
  std::uint32_t entryCount = 0;
  // A DictionaryType value; TypeClosed once closed.
  std::uint16_t typeWord = TypeClosed;
  // The path the list was loaded from, or a session list's name.
  char16_t name[kWordCapacity] = {};
  // Movable blocks (platform/movable_memory.h), held locked; null when absent.
  unsigned char** lineIndex = nullptr;
  unsigned char* textBlock = nullptr;
  // The words, ordered by code units as unsigned numbers.
  WordSet wordSet;
};
