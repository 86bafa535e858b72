// A straight segment from a start point to an end point.
#pragma once

#include "acge/AcGeLinearEnt3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  // From the origin to (1, 0, 0).
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, true) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
      : AcGeLinearEnt3d(start, end - start, true) {}

  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) {
    point_ = start;
    vector_ = end - start;
    return *this;
  }

  AcGePoint3d startPoint() const { return point_; }
  AcGePoint3d endPoint() const { return point_ + vector_; }
  AcGePoint3d midPoint() const { return pointAt(0.5); }
  double length() const { return vector_.length(); }
};
