#pragma once
// A DLL loaded as the host loads it: every entry point taken by ordinal and
// checked against the export of the same name.
#include <windows.h>

#include <cstddef>
#include <span>
#include <string>

struct EntryPoint {
  WORD ordinal;
  const char* name;
};

// Loads the DLL and puts each entry's address into `addresses`, in the same
// order. False, with the reason in `error`, when the DLL does not load or an
// ordinal is missing or differs from the export of its name.
inline bool LoadByOrdinals(const wchar_t* path, std::span<const EntryPoint> entries, HMODULE& module,
                           std::span<FARPROC> addresses, std::string& error) {
  module = LoadLibraryW(path);
  if (module == nullptr) {
    error = "cannot load the library (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  for (std::size_t i = 0; i < entries.size() && i < addresses.size(); ++i) {
    const EntryPoint& entry = entries[i];
    addresses[i] = GetProcAddress(module, MAKEINTRESOURCEA(entry.ordinal));
    const FARPROC named = GetProcAddress(module, entry.name);
    if (addresses[i] == nullptr || addresses[i] != named) {
      error = "ordinal " + std::to_string(entry.ordinal) + " is not the export " + entry.name;
      return false;
    }
  }
  return true;
}

template <typename Function>
void Assign(Function& target, FARPROC address) {
  target = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}
