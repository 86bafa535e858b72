// Global state of the geometry library: the tolerance that every tolerant test uses
// when the caller names none.
#pragma once

#include "acge/AcGeTol.h"

struct AcGeContext {
  // The global tolerance. Callers may change it for a while (and must restore it); it is
  // used from the host's main thread only.
  static AcGeTol gTol;
};
