// The host's loader of application modules: which applications may be unloaded and
// which may work in several documents at once. Applications are named by the id the
// host passed to their entry point.
#pragma once

#include <set>

#include "arx/AcRxDictionary.h"

class AcRxDynamicLinker : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)

  // Applications are locked (cannot be unloaded) until they unlock themselves.
  bool unlockApplication(void* appId);
  bool lockApplication(void* appId);
  bool isApplicationLocked(void* appId) const { return unlocked_.count(appId) == 0; }
  bool registerAppMDIAware(void* appId);
  bool registerAppNotMDIAware(void* appId);
  bool isAppMDIAware(void* appId) const { return mdiAware_.count(appId) != 0; }

 private:
  std::set<void*> unlocked_;
  std::set<void*> mdiAware_;
};

#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))
