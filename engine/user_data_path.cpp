/*
 * Builds a per-user file path by appending the subfolder and the file name to the local
 * application-data folder, all within the fixed-size buffer.
 */
#include "engine/user_data_path.h"

#include "engine/settings.h"
#include "platform/app_data.h"
#include "platform/utf16.h"

static_assert(kUserPathCapacity == platform::kFolderPathCapacity);

bool BuildUserDataPath(char16_t (&path)[kUserPathCapacity], std::u16string_view fileName) {
  const bool built = platform::LocalAppDataFolder(path) &&
                     platform::AppendWhole(path, kUserPathCapacity, kUserDataSubfolder) &&
                     platform::AppendWhole(path, kUserPathCapacity, fileName);
  // Clearing the buffer keeps a half-built path from reaching callers, which skip an empty path.
  if (!built) path[0] = 0;
  return built;
}
