// The module's entry routines: the library entry the operating system calls at process
// attach and detach, and acrxEntryPoint, through which the host sends its messages.
#include "arx/AcRx.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcRxDynamicLinker.h"
#include "module/MvAcApplication.h"
#include "win/WinTypes.h"

namespace {
// Whether the initialisation ran during the latest load message; only then does the
// unload message of that load unload.
bool initialised = false;
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// Every message is answered with ok. The service registered by the initialisation stays
// registered after an unload, so a later load in the same host process initialises
// nothing.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    initialised = !acrxServiceDictionary->has(kMvServiceName);
    if (initialised) MvAcInitApplication();
  } else if (msg == AcRx::kUnloadAppMsg) {
    if (initialised) MvAcUnloadApplication();
  }
  return AcRx::kRetOK;
}
