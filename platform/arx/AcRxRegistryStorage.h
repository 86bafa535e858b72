// Inside the host library only: the class dictionary before the system registry
// exists, so that the host's own classes can register from their desc() without
// re-entering the registry's construction.
#pragma once

#include "arx/AcRxDictionary.h"

namespace acrx_detail {
// The one class dictionary (lives until the process ends; the system registry holds it).
AcRxDictionary& ClassDictionaryStorage();
// Calls desc() of every host class, parents first (defined with the class list).
void RegisterBuiltinClasses();
}  // namespace acrx_detail
