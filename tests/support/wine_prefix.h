#pragma once
// The private wine prefix a program test case runs in.
#include <string>

namespace testing_support {

// Sets the Windows version that programs started from now on report, as
// `winecfg -v` does: L"win10", L"win81", L"win8", L"win7". The running test
// keeps its own; a case whose name holds "Win81", "Win8" or "Win7" runs on
// that version from the start.
bool SetWindowsVersion(const std::wstring& version);

}  // namespace testing_support
