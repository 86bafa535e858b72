// Common base of the straight 3D entities: a point and a vector, covering
// point + t * vector for every t (AcGeLine3d) or for t in [0, 1] (AcGeLineSeg3d, whose
// vector runs from its start to its end point). Not made on its own.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcGeLinearEnt3d {
 public:
  // The defining point: the start point of a segment.
  const AcGePoint3d& pointOnLine() const { return point_; }
  // The unit direction (zero for a segment of zero length).
  AcGeVector3d direction() const { return vector_.normal(); }

  // The point of this entity nearest to p.
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
  double distanceTo(const AcGePoint3d& p) const { return closestPointTo(p).distanceTo(p); }
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return closestPointTo(p).isEqualTo(p, tol);
  }
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return vector_.isParallelTo(other.vector_, tol);
  }

  // The one point the two entities share: their nearest points must lie within
  // tol.equalPoint() of each other and, for segments, within tol.equalPoint() of the
  // segment. Parallel entities (overlapping ones included) and skew ones give false, and
  // point is not written. The point written is the one on this entity.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  // The point of this entity nearest to p as seen along projectDirection (both projected
  // onto a plane perpendicular to it). When the entity itself runs along that direction
  // every point looks equally near and the defining point is returned; a zero direction
  // gives closestPointTo(p).
  AcGePoint3d projClosestPointTo(const AcGePoint3d& p, const AcGeVector3d& projectDirection,
                                 const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& vector, bool bounded)
      : point_(point), vector_(vector), bounded_(bounded) {}
  ~AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGeLinearEnt3d&) = default;
  AcGeLinearEnt3d& operator=(const AcGeLinearEnt3d&) = default;

  // Whether t lies on this entity within tol.equalPoint() of its ends.
  bool isParamOn(double t, const AcGeTol& tol) const;
  AcGePoint3d pointAt(double t) const { return point_ + vector_ * t; }

  AcGePoint3d point_;
  AcGeVector3d vector_;
  bool bounded_;
};
