/*
 * Finds the crossing of two straight 2D entities by solving for a parameter on each and checking
 * both against the entity's ends.
 */
#include "acge/AcGeLinearEnt2d.h"

#include "acge/AcGeLinearParam.h"

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                                    const AcGeTol& tol) const {
  if (vector_.isParallelTo(other.vector_, tol)) return false;
  // point_ + s * a = other.point_ + t * b, solved by cross products with a and b.
  const AcGeVector2d& a = vector_;
  const AcGeVector2d& b = other.vector_;
  const AcGeVector2d d = other.point_ - point_;
  const double axb = a.crossProduct(b);
  // Crossing d = s * a - t * b with b removes t, and crossing it with a removes s. The parallel
  // test above keeps the divisor away from zero.
  const double s = d.crossProduct(b) / axb;
  const double t = d.crossProduct(a) / axb;
  const double tolPoint = tol.equalPoint();
  if (!acge_detail::ParamOnEntity(s, a.length(), bounded_, tolPoint) ||
      !acge_detail::ParamOnEntity(t, b.length(), other.bounded_, tolPoint)) {
    return false;
  }
  point = pointAt(s);
  return true;
}
