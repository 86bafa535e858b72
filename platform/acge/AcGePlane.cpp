/*
 * Builds planes and tests points against them; set makes the normal unit length, which lets the
 * dot product in signedDistanceTo be a true distance.
 */
#include "acge/AcGePlane.h"

#include <cmath>

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  set(origin, normal);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  origin_ = origin;
  normal_ = normal.normal();
  return *this;
}

double AcGePlane::distanceTo(const AcGePoint3d& p) const { return std::fabs(signedDistanceTo(p)); }

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
