// One crossing of two piecewise-linear curves: the point, and the segment of each curve
// it was found on, the first of the curve the intersection was asked on.
#pragma once

#include "acge/AcGePoint3d.h"

struct MvPWLIntersection {
  AcGePoint3d point;
  AcGePoint3d firstStart;
  AcGePoint3d firstEnd;
  AcGePoint3d secondStart;
  AcGePoint3d secondEnd;
};
