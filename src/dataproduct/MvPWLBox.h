// An axis-aligned box of the piecewise-linear curves. The empty box has every min at the
// largest finite double and every max at its negative, so extending it by a point gives
// that point. A plain value.
#pragma once

#include <limits>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class MvPWLBox {
 public:
  MvPWLBox() = default;

  void Extend(const AcGePoint3d& point);
  // The boxes share a point; touching boxes overlap.
  bool Overlaps(const MvPWLBox& other) const;
  AcGeVector3d Diagonal() const { return GetMax() - GetMin(); }
  // Every coordinate within 1e-10 of the box.
  bool Contains(const AcGePoint3d& point) const;

  AcGePoint3d GetMin() const { return {minX, minY, minZ}; }
  AcGePoint3d GetMax() const { return {maxX, maxY, maxZ}; }
  AcGePoint3d GetMaxXMinY() const { return {maxX, minY, minZ}; }
  AcGePoint3d GetMinXMaxY() const { return {minX, maxY, minZ}; }

  static constexpr double kLargest = std::numeric_limits<double>::max();
  double minX = kLargest, minY = kLargest, minZ = kLargest;
  double maxX = -kLargest, maxY = -kLargest, maxZ = -kLargest;
};
