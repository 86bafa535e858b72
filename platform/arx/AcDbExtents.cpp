/*
 * Grows a box point by point; the first point becomes both corners, whatever min_ and max_ held.
 */
#include "arx/AcDbExtents.h"

#include <algorithm>

void AcDbExtents::addPoint(const AcGePoint3d& point) {
  if (empty_) {
    min_ = max_ = point;
    empty_ = false;
    return;
  }
  min_.set(std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z));
  max_.set(std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z));
}
