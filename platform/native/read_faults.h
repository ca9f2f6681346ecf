#pragma once
// A seam of the native build for the tests: reads of one named file fail once
// a given number of its bytes have been read, as a disk or network error
// would make them fail. No fault is set unless a test sets one.
#include <cstddef>
#include <cstdio>
#include <string>

namespace platform::native_faults {

// From now on, opening `nativePath` for reading gives a stream whose reads
// fail after `bytes` bytes.
void FailReadsAfter(const std::string& nativePath, std::size_t bytes);
void ClearReadFaults();

// The faulty stream for `nativePath` when a fault is set for it, else null.
std::FILE* OpenWithFault(const std::string& nativePath, const char* mode);

}  // namespace platform::native_faults
