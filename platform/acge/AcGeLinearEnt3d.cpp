/*
 * Answers nearest-point and intersection questions for lines and segments with one scheme: compute
 * a parameter along the vector, then clamp or test it by the bounded flag, and turn it into a
 * point.
 */
#include "acge/AcGeLinearEnt3d.h"

#include "acge/AcGeLinearParam.h"

using acge_detail::ClampParam;

bool AcGeLinearEnt3d::isParamOn(double t, const AcGeTol& tol) const {
  return acge_detail::ParamOnEntity(t, vector_.length(), bounded_, tol.equalPoint());
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p) const {
  const double a = vector_.lengthSqrd();
  // A segment of zero length has only its start point, and dividing by a would give 0/0.
  if (a == 0.0) return point_;
  return pointAt(ClampParam((p - point_).dotProduct(vector_) / a, bounded_));
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                                    const AcGeTol& tol) const {
  if (vector_.isParallelTo(other.vector_, tol)) return false;
  // Nearest points of the two carrier lines: point_ + s * a and other.point_ + t * b.
  const AcGeVector3d& a = vector_;
  const AcGeVector3d& b = other.vector_;
  const AcGeVector3d d = other.point_ - point_;
  const double aa = a.dotProduct(a);
  const double bb = b.dotProduct(b);
  const double ab = a.dotProduct(b);
  const double da = d.dotProduct(a);
  const double db = d.dotProduct(b);
  const double denom = aa * bb - ab * ab;
  // Solves the two conditions that the connecting line is perpendicular to a and to b. For a = (2,
  // 0, 0) from the origin and b = (0, 2, 0) from (1, -1, 0), s = 8/16 and t = 8/16, which meet at
  // (1, 0, 0).
  const double s = (bb * da - ab * db) / denom;
  const double t = (ab * da - aa * db) / denom;
  const AcGePoint3d onThis = pointAt(s);
  // Skew lines also have nearest points, so the gap between them decides.
  if (!onThis.isEqualTo(other.pointAt(t), tol)) return false;
  if (!isParamOn(s, tol) || !other.isParamOn(t, tol)) return false;
  point = onThis;
  return true;
}

AcGePoint3d AcGeLinearEnt3d::projClosestPointTo(const AcGePoint3d& p,
                                                const AcGeVector3d& projectDirection,
                                                const AcGeTol& tol) const {
  const double nn = projectDirection.lengthSqrd();
  if (nn == 0.0) return closestPointTo(p);
  // Drop the components along the view direction; what is left is what the eye sees.
  const auto flatten = [&](const AcGeVector3d& v) {
    return v - projectDirection * (v.dotProduct(projectDirection) / nn);
  };
  const AcGeVector3d a = flatten(vector_);
  // Relative to the vector's own length, so scale does not matter; it also catches a zero vector
  // before the division below.
  if (a.length() <= tol.equalVector() * vector_.length()) return point_;
  const double s = flatten(p - point_).dotProduct(a) / a.lengthSqrd();
  return pointAt(ClampParam(s, bounded_));
}
