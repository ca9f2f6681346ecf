#include "spell-gr/greek_unknown_words.h"

#include <string>

#include "platform/files.h"
#include "platform/profile.h"

void LogGreekUnknownWord(const spellsession& session, std::u16string_view word) {
  if (session.logUnknownWords == 0 || word.empty() || word.size() >= kWordCapacity) return;
  // An empty path (no data folder was found) would make the profile call pick a
  // file of its own choosing.
  if (session.unknownWordsPath[0] == 0 || !platform::FileExists(session.unknownWordsPath)) return;
  char16_t key[kWordCapacity];
  std::char_traits<char16_t>::copy(key, word.data(), word.size());
  key[word.size()] = 0;
  platform::WriteProfileString(session.unknownWordsPath, kGreekUnknownWordsSection, key, u"");  // failure ignored
}
