#pragma once
// One speller session: the host's speller id is the address of its record.
#include <cstdint>

#include "engine/dictionary.h"
#include "engine/speller_api.h"

constexpr std::uint16_t kMaxDictionaries = 128;
constexpr std::size_t kUserPathCapacity = 260;

struct spellsession {
  std::uint32_t live;
  std::uintptr_t hostParams;
  std::uint32_t optionId;
  std::uint32_t optionBits;
  std::int32_t variantUppercaseV;
  std::int32_t variantAccentedVowels;
  std::int32_t variantTiciVariation;
  std::int32_t logUnknownWords;
  char16_t unknownWordsPath[kUserPathCapacity];
  std::uint16_t dictionaryCount;
  dictionary* dictionaries[kMaxDictionaries];
};

// Appends a list to the table: 1, or 0 for a null list or a full table.
int AddDictionary(spellsession* session, dictionary* list);

// 0 when some list of the table knows the word, 1 when none does. `out`
// receives one zero unit. pass 1 looks the word up with its first letter lowered.
int LookupWideWord(spellsession* session, const char16_t* word, char16_t* out, std::uint16_t length, int pass);

// The single-byte twin of LookupWideWord (nothing calls it from the host).
int LookupWord(spellsession* session, const unsigned char* word, unsigned char* out, std::uint16_t length, int pass);

// Closes the list at the index through its close(); does nothing while live.
std::uint32_t CloseDictionary(spellsession* session, std::uint16_t index, std::uint32_t flag);

// Closes the list whose index is at the address, with flag 0 (unused).
std::uint32_t CloseDictionaryAt(spellsession* session, const std::uint16_t* index);

// The table index a UdrType selects: 0, 1, 2 as they are, n >= 3 as n - 2.
std::uint16_t UdrTypeToIndex(std::uint32_t udrType);

// The list a lexicon id names, or null when its low 16 bits name no list.
dictionary* ListForLexiconId(spellsession* session, std::uintptr_t lexId);
