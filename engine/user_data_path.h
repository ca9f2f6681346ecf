#pragma once
// Paths of the files in UserDataFolder: the local application-data folder,
// "\Quenvarlisk\", then the file's name.
#include <string_view>

#include "engine/session.h"

// Builds the path in `path`, whole or not at all: false, with an empty path,
// when the folder cannot be found or the path would not fit.
bool BuildUserDataPath(char16_t (&path)[kUserPathCapacity], std::u16string_view fileName);
