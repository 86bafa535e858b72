// A tolerance for comparing points and vectors after a few turns and transformations,
// looser than the host's default.
#pragma once

#include "acge/AcGeTol.h"

namespace aerodux::test {

inline AcGeTol Loose(double value = 1e-9) {
  AcGeTol tolerance;
  tolerance.setEqualPoint(value);
  tolerance.setEqualVector(value);
  return tolerance;
}

}  // namespace aerodux::test
