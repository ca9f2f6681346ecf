/*
 * Builds a user-data path from three bounded copies, each of which fits whole or fails.
 */
#include "options/user_data_paths.h"

#include "platform/utf16.h"

bool ComposeUserDataPath(const char16_t* localFolder, std::u16string_view fileName,
                         char16_t (&path)[kUserPathCapacity]) {
  const bool built = platform::CopyWhole(path, kUserPathCapacity, localFolder) &&
                     platform::AppendWhole(path, kUserPathCapacity, u"\\Quenvarlisk\\") &&
                     platform::AppendWhole(path, kUserPathCapacity, fileName);
  // The partial text is erased, so a caller never receives a cut path.
  if (!built) path[0] = 0;
  return built;
}
