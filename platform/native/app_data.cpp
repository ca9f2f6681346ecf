/*
 * Finds the folder for local application data from the environment and hands it back as
 * zero-terminated UTF-16 in the caller's fixed buffer. FolderFromEnvironment picks the UTF-8 text,
 * FromUtf8 converts it, and LocalAppDataFolder rejects empty or oversized results.
 */
#include "platform/app_data.h"

#include <cstdlib>
#include <string>

namespace platform {

static std::u16string FromUtf8(const std::string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t c = b;
    // The lead byte gives the number of continuation bytes, for example 0xE2 gives 2; any byte
    // below 0xC0, continuation bytes included, is taken as a unit by itself.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // Keeps only the lead's payload bits: for a three-byte lead the mask is 0x3F >> 2 = 0x0F.
    if (extra) c = b & (0x3F >> extra);
    ++i;
    // Stops at the end of the text, so a cut-short sequence yields what bits it had.
    for (; extra > 0 && i < text.size(); --extra, ++i) c = (c << 6) | (text[i] & 0x3F);
    // Code points above the BMP become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
    // 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

static std::string FolderFromEnvironment() {
  // The first variable that is set wins, even when it is set to empty text; nothing set gives
  // empty text.
  if (const char* dir = std::getenv("TAVELQUIN_LOCALAPPDATA")) return dir;
  if (const char* dir = std::getenv("XDG_DATA_HOME")) return dir;
  if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share";
  return {};
}

bool LocalAppDataFolder(char16_t (&out)[kFolderPathCapacity]) {
  out[0] = 0;
  const std::u16string folder = FromUtf8(FolderFromEnvironment());
  // Equal to the capacity fails too, since the terminating zero needs one more unit.
  if (folder.empty() || folder.size() >= kFolderPathCapacity) return false;
  folder.copy(out, folder.size());
  out[folder.size()] = 0;
  return true;
}

}  // namespace platform
