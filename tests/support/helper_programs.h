#pragma once
// Paths of the helper programs built in tests/programs, as Windows paths
// (the build folder is reached through drive Z: under wine).
#include <string>

namespace testing_support {

// `name` is the program's file name, e.g. L"exitwith.exe".
std::wstring HelperProgram(const std::wstring& name);
// A build-folder path ('/' separated, below the build's top) as a Windows path.
std::wstring WindowsPath(const std::string& unixPath);

}  // namespace testing_support
