// unknown-words.ini: made in UTF-16LE before anything is logged, so that the
// profile calls keep writing it in UTF-16.
#include <array>
#include <string_view>

#include "engine/session.h"
#include "engine/settings.h"
#include "engine/user_data_path.h"
#include "platform/files.h"

namespace {

constexpr char16_t kUnknownWordsFile[] = u"unknown-words.ini";
constexpr std::u16string_view kHeaderLine = u"// UNKNOWN WORDS UNICODE FILE\r\n";

// The byte-order mark, then the header line in UTF-16LE.
constexpr auto kFileStart = [] {
  std::array<unsigned char, 2 + 2 * kHeaderLine.size()> bytes{0xFF, 0xFE};
  for (std::size_t i = 0; i < kHeaderLine.size(); ++i) {
    bytes[2 + 2 * i] = static_cast<unsigned char>(kHeaderLine[i] & 0xFF);
    bytes[3 + 2 * i] = static_cast<unsigned char>(kHeaderLine[i] >> 8);
  }
  return bytes;
}();

}  // namespace

void PrepareUnknownWordsLog(spellsession* session) {
  // On failure the path stays empty, and nothing is logged.
  if (BuildUserDataPath(session->unknownWordsPath, kUnknownWordsFile))
    CreateUnknownWordsFile(session, session->unknownWordsPath);
}

void CreateUnknownWordsFile(spellsession*, const char16_t* path) {
  if (!path || path[0] == 0) return;
  // An existing file is refused, and so stays as it is; so is a missing folder.
  (void)platform::CreateNewFile(path, kFileStart.data(), kFileStart.size());
}
