// An infinite line given by a point and a direction; the primitives read it as an axis
// from `point` to `point + direction` (so the direction's length is the axis length).
#pragma once

#include "modeler/Point3d.h"

namespace AModeler {

class Line3d {
 public:
  Point3d point;
  Vector3d direction;

  Line3d() = default;
  // The line through two points, directed from the first to the second.
  Line3d(const Point3d& from, const Point3d& to) : point(from), direction(to - from) {}
  Line3d(const Point3d& p, const Vector3d& dir) : point(p), direction(dir) {}

  Point3d endPoint() const { return point + direction; }
};

}  // namespace AModeler
