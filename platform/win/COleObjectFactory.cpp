#include "win/COleObjectFactory.h"

// The module's list of factories is empty: there is nothing to register and so nothing
// that can fail.
BOOL COleObjectFactory::RegisterAll() { return TRUE; }
