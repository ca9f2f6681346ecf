#include "engine/dicdictionary.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "engine/list_blocks.h"
#include "engine/user_dictionary_file.h"
#include "engine/word_forms.h"
#include "platform/files.h"
#include "platform/utf16.h"

namespace {

// The write position of a listing is a 16-bit count.
constexpr std::uint32_t kMaxListingUnits = 0xFFFF;

const char16_t* PathToUse(const char16_t* path, const char16_t* altPath) { return altPath ? altPath : path; }

std::uint32_t SetFound(std::uint32_t* out, bool found) {
  if (out) *out = 1;
  return found ? 1 : 0;
}

}  // namespace

dicdictionary::dicdictionary(std::uint16_t type) { typeWord = type; }

dicdictionary::dicdictionary(const char16_t* name, std::uint16_t languageId, std::uint16_t type) {
  create(name, languageId, type);
}

dicdictionary::~dicdictionary() { ReleaseBlocks(*this); }

std::uint32_t dicdictionary::create(const char16_t* listName, std::uint16_t languageId, std::uint16_t type) {
  ReleaseBlocks(*this);
  entryCount = 0;
  typeWord = type;
  wordSet.clear();
  if (!listName || !platform::CopyWhole(name, kWordCapacity, listName)) name[0] = 0;
  if (!AllocateHeaderLine(*this, languageId)) return 0;
  entryCount = 1;
  return 1;
}

std::uint32_t dicdictionary::open(const char16_t* path, const char16_t* altPath) {
  const char16_t* used = PathToUse(path, altPath);
  if (!used || platform::BoundedLength(used, kWordCapacity) == kWordCapacity) return ErrorFileOpen;
  WordSet words;
  auto hint = words.begin();
  const UserFileRead read = ReadUserDictionaryFile(used, [&](std::u16string_view line) {
    const auto word = LineWord(line);
    if (word && !word->empty()) hint = std::next(words.emplace_hint(hint, *word));
  });
  if (read == UserFileRead::Read) wordSet.swap(words);
  const bool readable = IsWholeRead(read) || read == UserFileRead::NoMark;
  return readable ? ErrorNone : ErrorFileOpen;
}

std::uint32_t dicdictionary::openunicode(const char16_t* path, const char16_t* altPath) {
  const char16_t* chosen = PathToUse(path, altPath);
  char16_t used[kWordCapacity];
  if (!chosen || !platform::CopyWhole(used, kWordCapacity, chosen)) return 0;
  // Hinting just past the last insertion makes a file in set order (as close
  // writes it) load in linear time.
  WordSet words;
  auto hint = words.begin();
  const UserFileRead read = ReadUserDictionaryFile(used, [&](std::u16string_view line) {
    const auto word = LineWord(line);
    auto stored = word ? WideForm(*word) : std::nullopt;
    if (stored) hint = std::next(words.emplace_hint(hint, std::move(*stored)));
  });
  // A file known only in part is refused whole: a later write-back of it
  // would lose what was not read.
  if (!IsWholeRead(read) && read != UserFileRead::Missing) return ErrorFileOpen;
  if (wordSet.empty()) wordSet.swap(words);
  else wordSet.merge(words);
  platform::CopyWhole(name, kWordCapacity, used);
  return 0;
}

std::uint32_t dicdictionary::findw(const char16_t* word, std::uint32_t* out, std::uint16_t) {
  if (!word) return SetFound(out, false);
  const std::size_t length = platform::BoundedLength(word, kWordCapacity);
  if (length == kWordCapacity) return SetFound(out, false);  // no stored word is that long
  return SetFound(out, wordSet.contains(std::u16string_view(word, length)));
}

std::uint32_t dicdictionary::find(const unsigned char* word, std::uint32_t* out, std::uint16_t) {
  if (!word || wordSet.empty()) return SetFound(out, false);
  // Widened on the stack: the Latin checker asks every list for every word.
  char16_t wide[kWordCapacity];
  std::size_t length = 0;
  for (; length < kWordCapacity && word[length] != 0; ++length) wide[length] = word[length];
  if (length == kWordCapacity) return SetFound(out, false);  // no stored word is that long
  return SetFound(out, wordSet.contains(std::u16string_view(wide, length)));
}

std::uint32_t dicdictionary::add(const char16_t* word) {
  if ((typeWord & TypeReadOnly) || !word) return 0;
  if (auto key = NarrowForm(word)) Insert(std::move(*key));
  return 0;
}

std::uint32_t dicdictionary::addw(const char16_t* word) {
  if ((typeWord & TypeReadOnly) || !word) return 0;
  if (auto key = WideForm(word)) Insert(std::move(*key));
  return 0;
}

std::uint32_t dicdictionary::remove(const char16_t* word) {
  if (!word) return 0;
  if (const auto key = NarrowForm(word)) Erase(*key);
  if (const auto key = WideForm(word)) Erase(*key);
  return 0;
}

bool dicdictionary::IsWrittenBack() const { return !(typeWord & (TypeReadOnly | TypeSessionOnly)); }

void dicdictionary::Insert(std::u16string word) {
  if (IsWrittenBack()) edits_.Added(word);
  wordSet.insert(std::move(word));
}

void dicdictionary::Erase(const std::u16string& word) {
  if (wordSet.erase(word) != 0 && IsWrittenBack()) edits_.Removed(word);
}

// Under the writers' lock: the file as it is now, with this session's edits
// applied, so that words other sessions wrote meanwhile survive. A file that
// cannot be read whole is left as it is.
bool dicdictionary::WriteBack() const {
  try {
    const platform::WriterLock lock(name);
    if (!lock.Held()) return false;
    UserFileContent content;
    if (!IsWholeRead(ReadUserFileContent(name, content))) return false;
    edits_.ApplyTo(content.words);
    const std::vector<unsigned char> bytes = UserDictionaryFileBytes(content.words, content.keptLines);
    return platform::ReplaceExistingFile(name, bytes.data(), bytes.size()) == platform::ReplaceResult::Replaced;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::uint32_t dicdictionary::close(std::uint32_t) {
  if (IsWrittenBack() && !WriteBack()) return ErrorFileSave;
  ReleaseBlocks(*this);
  typeWord = TypeClosed;
  return 0;
}

std::uint32_t dicdictionary::clear() {
  if (!ResetBlocksToHeaderLine(*this)) return 1;
  if (IsWrittenBack()) edits_.RemovedAll(wordSet);
  wordSet.clear();
  return 0;
}

std::uint32_t dicdictionary::tag() { return 0; }

std::uint32_t dicdictionary::getlist(std::uint32_t start, CheckResult* result) {
  const std::uint32_t capacity = std::min(result->bufferCapacity, kMaxListingUnits);
  std::uint32_t position = 0;
  std::uint32_t count = 0;
  auto word = wordSet.begin();
  for (std::uint32_t skipped = 0; skipped < start && word != wordSet.end(); ++skipped) ++word;
  for (; word != wordSet.end(); ++word) {
    if (capacity - position <= word->size()) break;  // no room for the word and its zero
    std::copy(word->begin(), word->end(), result->suggestions + position);
    position += static_cast<std::uint32_t>(word->size());
    result->suggestions[position++] = 0;
    ++count;
  }
  result->charsUsed = position;
  result->itemCount = count;
  return 0;
}
