/*
 * Asks the Windows shell for the current local application data folder, leaving empty text on
 * failure.
 */
#include "platform/app_data.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/utf16.h"

namespace platform {

bool LocalAppDataFolder(char16_t (&out)[kFolderPathCapacity]) {
  out[0] = 0;
  if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, AsWide(out)) != S_OK) {
    out[0] = 0;
    return false;
  }
  return true;
}

}  // namespace platform
