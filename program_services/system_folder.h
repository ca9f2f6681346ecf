#pragma once
// The system folder, where the programs and DLLs that setup and the options
// program start or load by name are taken from.
#include <string>

// Its full path; empty when the platform cannot say.
std::wstring SystemFolderPath();
