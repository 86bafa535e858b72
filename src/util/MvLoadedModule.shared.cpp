// Built into the shared library only: there it replaces the weak answer of
// MvLoadedModule.cpp.
#include "util/MvLoadedModule.h"

bool MvIsLoadedModule() { return true; }
