// An oriented plane: the points p with normal · p + d = 0; the normal is a unit vector.
#pragma once

#include "modeler/Point3d.h"

namespace AModeler {

class Plane {
 public:
  Vector3d normal{0, 0, 1};
  double d = 0;

  Plane() = default;
  Plane(const Point3d& p, const Vector3d& n) : normal(n.normalize()), d(-normal.dot(p.asVector())) {}

  double signedDistance(const Point3d& p) const { return normal.dot(p.asVector()) + d; }
  Point3d pointOnPlane() const { return Point3d::kOrigin - normal * d; }
  Plane reversed() const { Plane r; r.normal = -normal; r.d = -d; return r; }
  bool isCoplanarTo(const Plane& o, double angleTol, double distTol) const {
    return normal.dot(o.normal) >= 1 - angleTol && std::fabs(d - o.d) <= distTol;
  }
};

}  // namespace AModeler
