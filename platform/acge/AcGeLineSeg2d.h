// A straight segment in the plane from a start point to an end point.
#pragma once

#include "acge/AcGeLinearEnt2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  // From the origin to (1, 0).
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, true) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
      : AcGeLinearEnt2d(start, end - start, true) {}

  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end) {
    point_ = start;
    vector_ = end - start;
    return *this;
  }

  AcGePoint2d startPoint() const { return point_; }
  AcGePoint2d endPoint() const { return point_ + vector_; }
  double length() const { return vector_.length(); }
};
