/*
 * Builds the setup paths and result-section names. Every path builder returns an empty string for
 * a missing folder or an oversized result, so callers copy either a whole path or nothing.
 */
#include "setup/setup_paths.h"

namespace setup {
namespace {

std::u16string IfFits(std::u16string path, std::size_t capacity) {
  // The test is strictly less, leaving room for the terminator: with capacity 260, a 259-unit path
  // is kept and a 260-unit one becomes empty.
  return path.size() < capacity ? path : std::u16string();
}

}  // namespace

std::u16string PackageSetupIniPath(std::u16string_view modulePath) {
  const std::size_t lastSeparator = modulePath.rfind(u'\\');
  // A bare file name without a backslash has no folder to put setup.ini in.
  if (lastSeparator == std::u16string_view::npos) return {};
  std::u16string path(modulePath.substr(0, lastSeparator));
  path += u"\\setup.ini";
  return IfFits(std::move(path), kPackageSetupIniCapacity);
}

std::u16string UserDataFolderIn(std::u16string_view localAppData) {
  if (localAppData.empty()) return {};
  std::u16string folder(localAppData);
  // The trailing backslash lets UserFilePath append the stem directly.
  folder += u"\\Quenvarlisk\\";
  return IfFits(std::move(folder), kModulePathCapacity);
}

std::u16string UserFilePath(std::u16string_view folder, std::u16string_view stem, std::u16string_view suffix) {
  if (folder.empty()) return {};
  std::u16string path(folder);
  path += stem;
  path += suffix;
  return IfFits(std::move(path), kUserFileCapacity);
}

// Filename "abc" gives the sections "abc", "abc_success" and "abc_failure".
std::u16string VersionsSection(std::u16string_view filename) { return std::u16string(filename); }

std::u16string SuccessSection(std::u16string_view filename) { return std::u16string(filename) + u"_success"; }

std::u16string FailureSection(std::u16string_view filename) { return std::u16string(filename) + u"_failure"; }

}  // namespace setup
