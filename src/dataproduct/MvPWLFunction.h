// One segment of a piecewise-linear curve.
#pragma once

#include "dataproduct/MvPWLBase.h"

class MvPWLFunction : public MvPWLBase {
 public:
  MvPWLFunction(const AcGePoint3d& start, const AcGePoint3d& end);

  bool Intersect(const MvPWLPtr& other, bool receiverFirst, std::vector<MvPWLIntersection>& records) const override;
  // The rays, not the bounded segments, are intersected: a point just beyond an end of
  // either counts.
  bool IntersectSegment(const MvPWLBox& box, const AcGePoint3d& start, const AcGePoint3d& end, bool swapped,
                        std::vector<MvPWLIntersection>& records) const override;

  AcGePoint3d start;
  AcGePoint3d end;
};
