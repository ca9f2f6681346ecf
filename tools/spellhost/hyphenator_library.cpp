#include "hyphenator_library.h"

#include <iterator>

namespace {

struct EntryPoint {
  WORD ordinal;
  const char* name;
};

constexpr EntryPoint kEntryPoints[] = {
    {20, "HyphenatorVersion"},    {21, "HyphenatorInit"},      {22, "HyphenatorTerminate"},
    {23, "HyphenatorOpenLex"},    {24, "HyphenatorCloseLex"},  {25, "HyphenatorSetOptions"},
    {26, "HyphenatorGetOptions"}, {27, "HyphenatorCheck"},
};
constexpr std::size_t kEntryCount = std::size(kEntryPoints);

template <typename Function>
void Assign(Function& target, FARPROC address) {
  target = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

// Ordinals 23 to 26 open nothing and report nothing: the host stand-in has no use for them.
void AssignCalled(HyphenatorLibrary& library, FARPROC (&addresses)[kEntryCount]) {
  Assign(library.Version, addresses[0]);
  Assign(library.Init, addresses[1]);
  Assign(library.Terminate, addresses[2]);
  Assign(library.Check, addresses[7]);
}

}  // namespace

bool LoadHyphenatorLibrary(const wchar_t* path, HyphenatorLibrary& library, std::string& error) {
  library.module = LoadLibraryW(path);
  if (library.module == nullptr) {
    error = "cannot load the library (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  FARPROC addresses[kEntryCount];
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    const EntryPoint& entry = kEntryPoints[i];
    addresses[i] = GetProcAddress(library.module, MAKEINTRESOURCEA(entry.ordinal));
    const FARPROC named = GetProcAddress(library.module, entry.name);
    if (addresses[i] == nullptr || addresses[i] != named) {
      error = "ordinal " + std::to_string(entry.ordinal) + " is not the export " + entry.name;
      return false;
    }
  }
  AssignCalled(library, addresses);
  return true;
}
