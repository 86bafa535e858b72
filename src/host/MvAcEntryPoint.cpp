// The module's entry routines: the library entry the operating system calls at process
// attach and detach, and acrxEntryPoint, through which the host sends its messages.
#include "arx/AcRx.h"
#include "host/MvAcMain.h"
#include "settings/MvAcDrawingSettings.h"
#include "win/WinTypes.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) { return TRUE; }

// Every message is answered with ok; the load message registers the drawing-settings
// class and starts the project settings, the unload message removes the class again.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    MvAcDrawingSettings::rxInit();
    MvAcMain::InitApplication();
  } else if (msg == AcRx::kUnloadAppMsg) {
    MvAcDrawingSettings::rxUninit();
  }
  return AcRx::kRetOK;
}
