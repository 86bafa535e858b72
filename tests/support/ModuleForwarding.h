// The test application modules that cadhost loads link the HVAC module, which is in the
// process before them: they hand the host's messages on to its entry point.
#pragma once

#include <dlfcn.h>

#include "arx/AcRx.h"

namespace aerodux::test {

// The HVAC module's answer to the message; an error when the module or its entry point
// cannot be found.
inline AcRx::AppRetCode ForwardToHvacModule(AcRx::AppMsgCode msg, void* appId) {
  void* module = dlopen("libMvAcAeroduxEnabler.so", RTLD_NOW | RTLD_NOLOAD);
  auto entry = module != nullptr ? reinterpret_cast<AcRxEntryPointProc>(dlsym(module, "acrxEntryPoint")) : nullptr;
  const AcRx::AppRetCode result = entry != nullptr ? entry(msg, appId) : AcRx::kRetError;
  if (module != nullptr) dlclose(module);
  return result;
}

}  // namespace aerodux::test
