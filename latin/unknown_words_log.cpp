#include "latin/unknown_words_log.h"

#include "engine/normalise.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace {

constexpr char16_t kLatinSection[] = u"LatinUnknownWords";

}  // namespace

void LogUnknownLatinWord(const spellsession& session, const unsigned char* word, std::uint16_t length) {
  if (session.logUnknownWords == 0 || length == 0 || length >= kWordCapacity) return;
  // Without a path the profile call would fall back to a file of the system's,
  // and on a missing file it would make a single-byte one: the log is made,
  // in UTF-16, only when the options are set.
  if (session.unknownWordsPath[0] == 0 || !platform::FileExists(session.unknownWordsPath)) return;
  char16_t key[kWordCapacity];
  for (std::uint16_t i = 0; i < length; ++i) key[i] = word[i];
  key[length] = 0;
  FixLigatureCodes(key);
  (void)platform::WriteProfileString(session.unknownWordsPath, kLatinSection, key, u"");
}
