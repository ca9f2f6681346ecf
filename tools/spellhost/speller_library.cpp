#include "speller_library.h"

namespace {

struct EntryPoint {
  WORD ordinal;
  const char* name;
};

constexpr EntryPoint kEntryPoints[] = {
    {20, "SpellerVersion"},    {21, "SpellerInit"},       {22, "SpellerTerminate"},  {23, "SpellerOpenLex"},
    {24, "SpellerCloseLex"},   {25, "SpellerSetOptions"}, {26, "SpellerGetOptions"}, {27, "SpellerCheck"},
    {28, "SpellerAddUdr"},     {29, "SpellerAddChangeUdr"}, {30, "SpellerDelUdr"},   {31, "SpellerClearUdr"},
    {32, "SpellerGetSizeUdr"}, {33, "SpellerGetListUdr"}, {34, "SpellerBuiltinUdr"},
};

template <typename Function>
void Assign(Function& target, FARPROC address) {
  target = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

void AssignAll(SpellerLibrary& library, FARPROC (&addresses)[15]) {
  Assign(library.Version, addresses[0]);
  Assign(library.Init, addresses[1]);
  Assign(library.Terminate, addresses[2]);
  Assign(library.OpenLex, addresses[3]);
  Assign(library.CloseLex, addresses[4]);
  Assign(library.SetOptions, addresses[5]);
  Assign(library.GetOptions, addresses[6]);
  Assign(library.Check, addresses[7]);
  Assign(library.AddUdr, addresses[8]);
  Assign(library.AddChangeUdr, addresses[9]);
  Assign(library.DelUdr, addresses[10]);
  Assign(library.ClearUdr, addresses[11]);
  Assign(library.GetSizeUdr, addresses[12]);
  Assign(library.GetListUdr, addresses[13]);
  Assign(library.BuiltinUdr, addresses[14]);
}

}  // namespace

bool LoadSpellerLibrary(const wchar_t* path, SpellerLibrary& library, std::string& error) {
  library.module = LoadLibraryW(path);
  if (library.module == nullptr) {
    error = "cannot load the library (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  FARPROC addresses[15];
  for (std::size_t i = 0; i < std::size(kEntryPoints); ++i) {
    const EntryPoint& entry = kEntryPoints[i];
    addresses[i] = GetProcAddress(library.module, MAKEINTRESOURCEA(entry.ordinal));
    const FARPROC named = GetProcAddress(library.module, entry.name);
    if (addresses[i] == nullptr || addresses[i] != named) {
      error = "ordinal " + std::to_string(entry.ordinal) + " is not the export " + entry.name;
      return false;
    }
  }
  AssignAll(library, addresses);
  return true;
}
