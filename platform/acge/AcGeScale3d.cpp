/*
 * Turns three axis factors into a diagonal matrix and compares them one by one.
 */
#include "acge/AcGeScale3d.h"

#include <cmath>

#include "acge/AcGeMatrix3d.h"

const AcGeScale3d AcGeScale3d::kIdentity;

AcGeMatrix3d& AcGeScale3d::getMatrix(AcGeMatrix3d& m) const {
  // Clears whatever m held, since the loop writes only the diagonal.
  m.setToIdentity();
  for (unsigned int i = 0; i < 3; ++i) m(i, i) = (*this)[i];
  return m;
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
  for (unsigned int i = 0; i < 3; ++i) {
    if (std::fabs((*this)[i] - s[i]) > tol.equalVector()) return false;
  }
  return true;
}
