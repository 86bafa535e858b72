/*
 * Keeps two sets of application ids, each changed by one call that adds and one that removes.
 * Repeating a call changes nothing and still answers true; only a null id is refused.
 */
#include "arx/AcRxDynamicLinker.h"

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcRxDynamicLinker, AcRxObject, L"", nullptr)

bool AcRxDynamicLinker::unlockApplication(void* appId) {
  if (appId == nullptr) return false;
  unlocked_.insert(appId);
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
  if (appId == nullptr) return false;
  // An id that was never unlocked is absent already, so erasing it still counts as success.
  unlocked_.erase(appId);
  return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
  if (appId == nullptr) return false;
  mdiAware_.insert(appId);
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
  if (appId == nullptr) return false;
  mdiAware_.erase(appId);
  return true;
}
