#include "engine/settings.h"

#include "engine/user_data_path.h"
#include "platform/profile.h"

namespace {

constexpr char16_t kSettingsFile[] = u"settings.ini";
constexpr char16_t kSettingsSection[] = u"COL";

}  // namespace

std::uint32_t ReadSetting(spellsession*, const char16_t* key) {
  char16_t path[kUserPathCapacity] = {};
  // Without a whole path there is no file to read: the setting is missing.
  if (!key || !BuildUserDataPath(path, kSettingsFile)) return 0;
  return platform::ReadProfileInt(path, kSettingsSection, key, 0);
}
