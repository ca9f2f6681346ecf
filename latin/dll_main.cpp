// QORVEN64.dll: the Latin spell checker the host loads. Its entry points come
// from the static libraries; the .def file beside this exports them.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  // No per-thread state: spare the host the thread notifications.
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
