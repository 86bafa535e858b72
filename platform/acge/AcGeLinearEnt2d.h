// Common base of the straight 2D entities: a point and a vector, covering
// point + t * vector for t in [0, 1] (AcGeLineSeg2d, whose vector runs from its start to
// its end point). Not made on its own.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGeCurve2d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector2d.h"

class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  // The defining point: the start point of a segment.
  const AcGePoint2d& pointOnLine() const { return point_; }
  // The unit direction (zero for a segment of zero length).
  AcGeVector2d direction() const { return vector_.normal(); }

  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return vector_.isParallelTo(other.vector_, tol);
  }

  // The one point the two entities share, each end allowed to be missed by up to
  // tol.equalPoint(). Parallel entities (overlapping ones included) give false, and point
  // is not written.
  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& vector, bool bounded)
      : point_(point), vector_(vector), bounded_(bounded) {}
  ~AcGeLinearEnt2d() override = default;
  AcGeLinearEnt2d(const AcGeLinearEnt2d&) = default;
  AcGeLinearEnt2d& operator=(const AcGeLinearEnt2d&) = default;

  AcGePoint2d pointAt(double t) const { return point_ + vector_ * t; }

  AcGePoint2d point_;
  AcGeVector2d vector_;
  bool bounded_;
};
