#include "host/MvAcClassRegistration.h"

#include "arx/AcRxDictionary.h"
#include "arx/AcUt.h"

AcRxClass* MvAcRegisterClass(AcRxClass*& cached, const MvAcClassSpec& spec, AppNameChangeFuncPtr appNameChange) {
  if (auto* registered = AcRxClass::cast(acrxClassDictionary->at(spec.name))) {
    if (registered == cached) return cached;
    // Another application's class of this name: refusing ours keeps the host running
    // and leaves that application's objects alone.
    acutPrintf(L"\nClass mismatch: %ls is registered by another application\n", spec.name);
    return nullptr;
  }
  cached = newAcRxClass(spec.name, spec.parentName, spec.dwgVersion, spec.maintenanceVersion, spec.proxyFlags,
                        spec.creator, spec.dxfName, spec.appName, appNameChange);
  return cached;
}

void MvAcDeleteClass(AcRxClass*& cached) {
  if (cached == nullptr) return;
  deleteAcRxClass(cached);
  cached = nullptr;
}
