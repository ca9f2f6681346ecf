/*
 * Resolves the hyphenator DLL's eight entry points through LoadByOrdinals and keeps the four the
 * host calls in a HyphenatorLibrary.
 */
#include "hyphenator_library.h"

#include <iterator>

#include "entry_points.h"

namespace {

constexpr EntryPoint kEntryPoints[] = {
    {20, "HyphenatorVersion"},    {21, "HyphenatorInit"},      {22, "HyphenatorTerminate"},
    {23, "HyphenatorOpenLex"},    {24, "HyphenatorCloseLex"},  {25, "HyphenatorSetOptions"},
    {26, "HyphenatorGetOptions"}, {27, "HyphenatorCheck"},
};
constexpr std::size_t kEntryCount = std::size(kEntryPoints);

// Ordinals 23 to 26 open nothing and report nothing: the host stand-in has no use for them.
void AssignCalled(HyphenatorLibrary& library, FARPROC (&addresses)[kEntryCount]) {
  // The indexes follow the order of kEntryPoints: index 7 is ordinal 27, HyphenatorCheck.
  Assign(library.Version, addresses[0]);
  Assign(library.Init, addresses[1]);
  Assign(library.Terminate, addresses[2]);
  Assign(library.Check, addresses[7]);
}

}  // namespace

bool LoadHyphenatorLibrary(const wchar_t* path, HyphenatorLibrary& library, std::string& error) {
  FARPROC addresses[kEntryCount];
  // On failure error already holds the reason, and no pointer is assigned.
  if (!LoadByOrdinals(path, kEntryPoints, library.module, addresses, error)) return false;
  AssignCalled(library, addresses);
  return true;
}
