/*
 * Finds or makes a service by name; the lookup precedes the insert, so a repeated name keeps its
 * first object.
 */
#include "arx/AcRxService.h"

#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcRxService, AcRxObject, L"", nullptr)

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
  // An empty name is refused like null.
  if (serviceName == nullptr || *serviceName == L'\0') return nullptr;
  AcRxDictionary* services = acrxServiceDictionary;
  if (AcRxObject* existing = services->at(serviceName)) return existing;
  auto* service = new AcRxService;
  services->atPut(serviceName, service);
  return service;
}
