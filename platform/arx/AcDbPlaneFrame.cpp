/*
 * Moves flat entities between their own 2D coordinates and the world: AcDbPlanarTransform::set
 * checks the matrix and builds the frames before and after it, and apply goes out through one and
 * back through the other.
 */
#include "arx/AcDbPlaneFrame.h"

#include <cmath>

AcDbPlaneFrame::AcDbPlaneFrame(const AcGeVector3d& normal, double elevation)
    : z(normal.normal()), elevation(elevation) {
  x = z.perpVector().normal();
  y = z.crossProduct(x);
}

AcGePoint2d AcDbPlaneFrame::toPlane(const AcGePoint3d& p) const {
  const AcGeVector3d v = p - AcGePoint3d::kOrigin;
  return AcGePoint2d(v.dotProduct(x), v.dotProduct(y));
}

bool acdbIsSimilarity(const AcGeMatrix3d& xform, double& scale) {
  const AcGeVector3d c[3] = {xform * AcGeVector3d::kXAxis, xform * AcGeVector3d::kYAxis,
                             xform * AcGeVector3d::kZAxis};
  const double s = c[0].length();
  // Written as a negation so that a NaN length is refused too.
  if (!(s > 0.0) || !std::isfinite(s)) return false;
  constexpr double kRelative = 1e-9;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(c[i].length() - s) > kRelative * s) return false;
    for (int j = i + 1; j < 3; ++j)
      if (std::fabs(c[i].dotProduct(c[j])) > kRelative * s * s) return false;
  }
  scale = s;
  return true;
}

bool AcDbPlanarTransform::set(const AcGeVector3d& normal, double elevation, const AcGeMatrix3d& xform) {
  double s = 1.0;
  if (!acdbIsSimilarity(xform, s) || normal.isZeroLength()) return false;
  from_ = AcDbPlaneFrame(normal, elevation);
  // A similarity keeps right angles, so the normal can be mapped like any vector. Elevation 3
  // along Z under a scale of 2 puts onPlane at (0, 0, 6), giving elevation 6.
  const AcGeVector3d n = (xform * from_.z).normal();
  // The new elevation: the distance of the moved plane from the origin along the new normal.
  const AcGePoint3d onPlane = xform * from_.toWorld(AcGePoint2d(0.0, 0.0));
  to_ = AcDbPlaneFrame(n, (onPlane - AcGePoint3d::kOrigin).dotProduct(n));
  xform_ = xform;
  scale_ = s;
  mirrored_ = xform.det() < 0.0;
  return true;
}
