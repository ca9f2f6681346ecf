#include "engine/lexdictionary.h"

#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "engine/lex_archive.h"
#include "engine/lex_entry_index.h"
#include "engine/lex_line_index.h"
#include "engine/wide_line_set.h"
#include "platform/movable_memory.h"
#include "platform/utf16.h"

namespace {

constexpr std::uint32_t kLexiconTag = 0xFFFF;
// A cleared list keeps the size of a header line.
constexpr std::size_t kClearedTextBytes = 11;
constexpr std::uint32_t kLexiconFile = 0;
// A smaller lexicon stays in the cache: its binary search is as quick as the
// hash table and needs no memory of its own.
constexpr std::size_t kSmallestIndexedLexicon = 4096;

struct FreeBlock {
  void operator()(void* address) const { platform::FreeLockedBlock(address); }
};
using Block = std::unique_ptr<void, FreeBlock>;

// A lexicon loaded and indexed, not yet handed to the list.
struct LoadedLexicon {
  Block text;
  std::size_t textSize = 0;
  Block index;
  std::size_t lineCount = 0;
};

unsigned char* Bytes(const Block& block) { return static_cast<unsigned char*>(block.get()); }
unsigned char** Lines(const Block& block) { return static_cast<unsigned char**>(block.get()); }

bool IndexLines(LoadedLexicon& lexicon) {
  unsigned char* text = Bytes(lexicon.text);
  lexicon.lineCount = CountLines(LineBytes(text, lexicon.textSize));
  // A 32-bit build could not even count the pointers of a text of line feeds.
  if (lexicon.lineCount >= std::numeric_limits<std::size_t>::max() / sizeof(unsigned char*)) return false;
  lexicon.index.reset(platform::AllocUnclearedLockedBlock((lexicon.lineCount + 1) * sizeof(unsigned char*)));
  if (!lexicon.index) return false;
  FillLineIndex(text, lexicon.textSize, Lines(lexicon.index), lexicon.lineCount);
  return true;
}

// Every line enters the set decoded from UTF-8 without its line end.
void DecodeLines(LexLines lines, WideLineSet& set) {
  const auto content = [&lines](std::size_t i) {
    return LineContent(lines.starts[i], i + 1 < lines.count ? lines.starts[i + 1] : lines.end);
  };
  std::size_t contentBytes = 0;
  for (std::size_t i = 0; i < lines.count; ++i) contentBytes += content(i).size();
  set.Reserve(lines.count, contentBytes);
  for (std::size_t i = 0; i < lines.count; ++i) set.AddUtf8Line(content(i));
  set.Seal();
}

// What a text that breaks the line format becomes (nothing reads past the text):
// - a last line without LF ends with the text: find and findw both know it;
// - a line ending in LF alone enters the wide set without its LF, while for
//   find its entry runs on to the next CR or blank, so find misses it;
// - a line that decodes to more than 511 units stays in the line index for
//   find but not in the wide set;
// - ill-formed UTF-8 becomes U+FFFD in the wide set; find compares the bytes.
bool LoadLexicon(const char16_t* path, LoadedLexicon& lexicon) {
  unsigned char* text = nullptr;
  if (LoadLexArchive(path, "rb", kLexiconFile, &text, &lexicon.textSize) != LexLoaded) return false;
  lexicon.text.reset(text);
  return IndexLines(lexicon);
}

}  // namespace

// The lines decoded from UTF-8, made when findw first needs them: a Latin
// session never does.
struct lexdictionary::WideLines {
  std::once_flag once;
  std::atomic<bool> decoded{false};
  LexLines source;  // the lines as opened
  WideLineSet set;
  // The blocks of a list closed before its lines were decoded.
  Block retainedText;
  Block retainedIndex;
};

lexdictionary::lexdictionary(std::uint16_t type) { typeWord = type; }

lexdictionary::~lexdictionary() { ReleaseBlocks(); }

std::uint32_t lexdictionary::create(const char16_t*, std::uint16_t, std::uint16_t) { return 0; }

std::uint32_t lexdictionary::open(const char16_t* path, const char16_t* altPath) {
  const char16_t* used = altPath ? altPath : path;
  char16_t usedPath[kWordCapacity];
  if (!used || !platform::CopyWhole(usedPath, kWordCapacity, used)) return ErrorMainLexicon;
  LoadedLexicon lexicon;
  std::unique_ptr<WideLines> wide(new (std::nothrow) WideLines);
  if (!wide || !LoadLexicon(usedPath, lexicon)) return ErrorMainLexicon;
  ReleaseBlocks();
  textSize_ = lexicon.textSize;
  textBlock = Bytes(lexicon.text);
  lineIndex = Lines(lexicon.index);
  (void)lexicon.text.release();
  (void)lexicon.index.release();
  entryCount = static_cast<std::uint32_t>(lexicon.lineCount);
  wide->source = TextLines();
  wide_ = std::move(wide);
  platform::CopyWhole(name, kWordCapacity, usedPath);
  if (entryCount >= kSmallestIndexedLexicon) (void)entries_.Build(TextLines());  // else find searches the lines
  return ErrorNone;
}

std::uint32_t lexdictionary::openunicode(const char16_t*, const char16_t*) { return 0; }

std::uint32_t lexdictionary::findw(const char16_t* word, std::uint32_t* out, std::uint16_t) {
  *out = 1;
  if (!DecodedLines()) return 0;
  // A word that fills the whole buffer without its zero is longer than any line held.
  const std::size_t length = platform::BoundedLength(word, kWordCapacity);
  return wide_->set.Contains(std::u16string_view(word, length)) ? 1 : 0;
}

std::uint32_t lexdictionary::find(const unsigned char* word, std::uint32_t* out, std::uint16_t length) {
  *out = 0;
  if (entryCount == 0 || !lineIndex || textSize_ == 0) return 0;
  if (entries_.IsBuilt() && IsIndexableWord(word, length)) return entries_.Contains(word, length) ? 1 : 0;
  return SearchLineIndex(TextLines(), word, length, out) ? 1 : 0;
}

void lexdictionary::HintFind(const unsigned char* word, std::uint16_t length, FindHint hint) const {
  if (!entries_.IsBuilt() || !IsIndexableWord(word, length)) return;
  if (hint == FindHint::TableSlot) entries_.PrefetchSlot(word, length);
  else entries_.PrefetchEntry(word, length);
}

std::uint32_t lexdictionary::add(const char16_t*) { return 0; }

std::uint32_t lexdictionary::addw(const char16_t*) { return 0; }

std::uint32_t lexdictionary::remove(const char16_t*) { return 0; }

std::uint32_t lexdictionary::close(std::uint32_t) {
  // The lines not yet decoded stay for findw, as if they had been.
  if (wide_ && !wide_->decoded) {
    wide_->retainedIndex.reset(lineIndex);
    wide_->retainedText.reset(textBlock);
    lineIndex = nullptr;
    textBlock = nullptr;
  }
  ReleaseBlocks();
  typeWord = TypeClosed;
  return 0;
}

std::uint32_t lexdictionary::clear() {
  if (!lineIndex || !textBlock || !DecodedLines()) return 1;
  const std::size_t firstLine = LengthToLineFeed(LineBytes(textBlock, textSize_));
  void* text = platform::ResizeLockedBlock(textBlock, kClearedTextBytes);
  if (!text) return 1;
  // From here the old line starts are gone: the list is the one line at the
  // start of the text, even should the index not shrink. find knows that line
  // only when it lies whole within the bytes kept; a cut line would match
  // words the lexicon does not hold.
  entries_.Reset();
  textBlock = static_cast<unsigned char*>(text);
  textSize_ = firstLine <= kClearedTextBytes ? firstLine : 0;
  entryCount = 1;
  void* index = platform::ResizeLockedBlock(lineIndex, sizeof(unsigned char*));
  if (index) lineIndex = static_cast<unsigned char**>(index);
  lineIndex[0] = textBlock;
  return index ? 0 : 1;
}

std::uint32_t lexdictionary::tag() { return kLexiconTag; }

std::uint32_t lexdictionary::getlist(std::uint32_t, CheckResult*) { return 0; }

LexLines lexdictionary::TextLines() const { return {lineIndex, entryCount, textBlock + textSize_}; }

// Decodes the lines at the first call; a thread that calls while another
// decodes waits for it. False, to be tried again later, when memory runs out.
bool lexdictionary::DecodedLines() {
  if (!wide_) return false;
  try {
    std::call_once(wide_->once, [this] {
      DecodeLines(wide_->source, wide_->set);
      wide_->decoded = true;
    });
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void lexdictionary::ReleaseBlocks() {
  entries_.Reset();
  platform::FreeLockedBlock(lineIndex);
  platform::FreeLockedBlock(textBlock);
  lineIndex = nullptr;
  textBlock = nullptr;
  textSize_ = 0;
}
