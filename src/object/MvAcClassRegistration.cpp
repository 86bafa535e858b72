#include "object/MvAcClassRegistration.h"

#include "arx/AcRxDictionary.h"
#include "arx/AcUt.h"

AcRxClass* MvAcRegisterClass(AcRxClass*& cached, const MvAcClassInfo& info, AppNameChangeFuncPtr appNameChange) {
  if (auto* registered = AcRxClass::cast(acrxClassDictionary->at(info.name))) {
    if (registered == cached) return cached;
    // Another application's class of this name: refusing ours keeps the host running
    // and leaves that application's objects alone.
    acutPrintf(L"\nClass mismatch: %ls is registered by another application\n", info.name);
    return nullptr;
  }
  cached = newAcRxClass(info.name, info.parentName, info.dwgVersion, info.maintenanceVersion, info.proxyFlags,
                        info.creator, info.dxfName, info.appName, appNameChange);
  return cached;
}

void MvAcDeleteClass(AcRxClass*& cached) {
  if (cached == nullptr) return;
  deleteAcRxClass(cached);
  cached = nullptr;
}
