#pragma once
// The user's local application-data folder (CSIDL_LOCAL_APPDATA on Windows).
#include <cstddef>

namespace platform {

constexpr std::size_t kFolderPathCapacity = 260;

// Writes the folder into `out` (260 units with the zero). False, with an empty
// text, when it cannot be found. Natively the folder is $TAVELQUIN_LOCALAPPDATA,
// else $XDG_DATA_HOME, else $HOME/.local/share (tests point the first at a
// temporary folder).
bool LocalAppDataFolder(char16_t (&out)[kFolderPathCapacity]);

}  // namespace platform
