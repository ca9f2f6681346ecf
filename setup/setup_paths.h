#pragma once
// Where setup's files lie and how its result sections are named. A path that
// would not fit its buffer comes back empty: nothing is read from or written
// to a cut path.
#include <cstddef>
#include <string>
#include <string_view>

namespace setup {

// Buffer sizes in UTF-16 units, with the terminating zero.
constexpr std::size_t kModulePathCapacity = 260;
constexpr std::size_t kPackageSetupIniCapacity = 260;
constexpr std::size_t kUserFileCapacity = 264;
constexpr std::size_t kIniNameCapacity = 256;  // Filename, PrefixFilename

// "setup.ini" in the folder of `modulePath`; "" when the module path has no
// folder or the result does not fit.
std::u16string PackageSetupIniPath(std::u16string_view modulePath);

// The local application-data folder + "\Quenvarlisk\"; "" when it does not fit.
std::u16string UserDataFolderIn(std::u16string_view localAppData);

// folder + stem + suffix ("%ls%ls.ini" and the like); "" when the folder is
// empty or the result does not fit.
std::u16string UserFilePath(std::u16string_view folder, std::u16string_view stem, std::u16string_view suffix);

// The three sections of the result file, named after Filename.
std::u16string VersionsSection(std::u16string_view filename);
std::u16string SuccessSection(std::u16string_view filename);
std::u16string FailureSection(std::u16string_view filename);

}  // namespace setup
