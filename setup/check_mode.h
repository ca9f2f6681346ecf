#pragma once
// The /Check mode: probes the Office registry keys of this process's view,
// logs every probe and records each version found in the result file.
#include <windows.h>

#include <string_view>

// True when the value exists under HKEY_LOCAL_MACHINE\<keyFormat with major>.
// Appends the probe's line to the probe log either way.
bool ProbeOfficeKey(std::u16string_view keyFormat, int major, std::u16string_view valueName);

// Writes the version's key and package stem into the versions section and
// FoundVersion=true into the success section.
void RecordOfficeVersion(int year, int bitness);

// Probes the four series; "/x64" on the command line sets the bitness of the
// first two. Returns the exit code, 0.
int RunCheckMode(const WCHAR* commandLine);
