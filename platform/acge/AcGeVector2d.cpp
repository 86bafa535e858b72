/*
 * Gives plane vectors their angle and unit form.
 */
#include "acge/AcGeVector2d.h"

#include <numbers>

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

double AcGeVector2d::angle() const {
  const double a = std::atan2(y, x);
  if (a >= 0.0) return a;
  // atan2 gives -pi to pi, so (0, -1) goes from -pi/2 to 3*pi/2; a tiny negative angle would round
  // to 2*pi and becomes 0.
  const double turned = a + 2.0 * std::numbers::pi;
  return turned < 2.0 * std::numbers::pi ? turned : 0.0;
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d v(*this);
  return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}
