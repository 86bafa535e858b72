/*
 * Grows a box point by point and tests it against other boxes and points.
 */
#include "dataproduct/MvPWLBox.h"

#include <algorithm>

void MvPWLBox::Extend(const AcGePoint3d& point) {
  minX = std::min(minX, point.x);
  minY = std::min(minY, point.y);
  minZ = std::min(minZ, point.z);
  maxX = std::max(maxX, point.x);
  maxY = std::max(maxY, point.y);
  maxZ = std::max(maxZ, point.z);
}

// On each axis the smaller max must reach the larger min: 0 to 2 and 2 to 5 overlap (2 >= 2), 0 to
// 2 and 3 to 5 do not. The empty box overlaps nothing.
bool MvPWLBox::Overlaps(const MvPWLBox& other) const {
  return std::min(maxX, other.maxX) >= std::max(minX, other.minX) &&
         std::min(maxY, other.maxY) >= std::max(minY, other.minY) &&
         std::min(maxZ, other.maxZ) >= std::max(minZ, other.minZ);
}

bool MvPWLBox::Contains(const AcGePoint3d& point) const {
  constexpr double kSlack = 1e-10;
  return point.x >= minX - kSlack && point.x <= maxX + kSlack && point.y >= minY - kSlack &&
         point.y <= maxY + kSlack && point.z >= minZ - kSlack && point.z <= maxZ + kSlack;
}
