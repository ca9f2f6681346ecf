/*
 * Resolves a speller DLL's fifteen entry points, ordinals 20 to 34, through LoadByOrdinals and
 * stores every one in a SpellerLibrary.
 */
#include "speller_library.h"

#include <iterator>

#include "entry_points.h"

namespace {

constexpr EntryPoint kEntryPoints[] = {
    {20, "SpellerVersion"},    {21, "SpellerInit"},       {22, "SpellerTerminate"},  {23, "SpellerOpenLex"},
    {24, "SpellerCloseLex"},   {25, "SpellerSetOptions"}, {26, "SpellerGetOptions"}, {27, "SpellerCheck"},
    {28, "SpellerAddUdr"},     {29, "SpellerAddChangeUdr"}, {30, "SpellerDelUdr"},   {31, "SpellerClearUdr"},
    {32, "SpellerGetSizeUdr"}, {33, "SpellerGetListUdr"}, {34, "SpellerBuiltinUdr"},
};
constexpr std::size_t kEntryCount = std::size(kEntryPoints);

// Each index follows the order of kEntryPoints, so adding or reordering an entry needs the same
// change here: index 8 is ordinal 28, SpellerAddUdr.
void AssignAll(SpellerLibrary& library, FARPROC (&addresses)[kEntryCount]) {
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
  FARPROC addresses[kEntryCount];
  // When loading fails, error holds the reason and no function pointer is assigned.
  if (!LoadByOrdinals(path, kEntryPoints, library.module, addresses, error)) return false;
  AssignAll(library, addresses);
  return true;
}
