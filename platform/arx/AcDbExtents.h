// An axis-aligned box in world coordinates: the extents of an entity's geometry. A new
// box holds no point; each added point widens it.
#pragma once

#include "acge/AcGePoint3d.h"

class AcDbExtents {
 public:
  AcDbExtents() = default;
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : min_(min), max_(max), empty_(false) {}

  AcGePoint3d minPoint() const { return min_; }
  AcGePoint3d maxPoint() const { return max_; }
  bool isEmpty() const { return empty_; }
  void addPoint(const AcGePoint3d& point);

 private:
  AcGePoint3d min_;
  AcGePoint3d max_;
  bool empty_ = true;
};
