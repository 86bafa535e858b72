// The module's entry routines: the library entry the operating system calls at process
// attach and detach, and acrxEntryPoint, through which the host sends its messages.
#include "arx/AcRx.h"
#include "settings/MvAcDrawingSettings.h"
#include "win/WinTypes.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) { return TRUE; }

// Every message is answered with ok; start-up and unload hang off the load and unload
// messages.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    MvAcDrawingSettings::rxInit();
  } else if (msg == AcRx::kUnloadAppMsg) {
    MvAcDrawingSettings::rxUninit();
  }
  return AcRx::kRetOK;
}
