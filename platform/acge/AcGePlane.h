// An unbounded plane: a point on it and its unit normal. The sign of signed distances
// follows the normal.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcGePlane {
 public:
  // The XY plane through the origin.
  AcGePlane() = default;
  // The plane through origin with the given normal, normalised under the global
  // tolerance (a zero normal stays zero and every distance is then 0).
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);

  const AcGePoint3d& pointOnPlane() const { return origin_; }
  const AcGeVector3d& normal() const { return normal_; }

  // Positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d& p) const { return normal_.dotProduct(p - origin_); }
  double distanceTo(const AcGePoint3d& p) const;
  // The foot of the perpendicular from p.
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const {
    return p - normal_ * signedDistanceTo(p);
  }
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint3d origin_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
