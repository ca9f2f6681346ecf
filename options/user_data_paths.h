#pragma once
// Paths of the files in UserDataFolder (the local application-data folder
// followed by "\Quenvarlisk\"), built whole in 260 units or not at all.
#include <cstddef>
#include <string_view>

constexpr std::size_t kUserPathCapacity = 260;

// `localFolder` + "\Quenvarlisk\" + `fileName` (an empty name gives the folder
// itself). False, with an empty path, when it would not fit with its zero.
bool ComposeUserDataPath(const char16_t* localFolder, std::u16string_view fileName,
                         char16_t (&path)[kUserPathCapacity]);
