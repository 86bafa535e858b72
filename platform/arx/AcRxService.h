// A named service registered by an application, so that other applications (and a
// second load of the same one) can tell it is present.
#pragma once

#include "arx/AcRxObject.h"

class AcRxService : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxService)
};

// Enters a new service under the name into the service dictionary and gives it (owned
// by the dictionary); a name registered already gives the existing service.
AcRxObject* acrxRegisterService(const ACHAR* serviceName);
