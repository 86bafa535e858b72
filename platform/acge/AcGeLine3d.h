// An unbounded straight line through a point along a vector.
#pragma once

#include "acge/AcGeLinearEnt3d.h"

class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  // The x axis.
  AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, false) {}
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector)
      : AcGeLinearEnt3d(point, vector, false) {}

  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector) {
    point_ = point;
    vector_ = vector;
    return *this;
  }
};
