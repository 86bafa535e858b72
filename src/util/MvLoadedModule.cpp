#include "util/MvLoadedModule.h"

// A program that links the module's code gets this answer; the shared library carries a
// strong definition that replaces it (MvLoadedModule.shared.cpp).
[[gnu::weak]] bool MvIsLoadedModule() { return false; }
