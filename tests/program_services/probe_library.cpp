// A DLL that does nothing, to be found or not by the DLL search.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
