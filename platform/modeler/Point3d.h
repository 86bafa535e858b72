// A position in the modeler's own 3D space.
#pragma once

#include "modeler/Vector3d.h"

namespace AModeler {

// Keeps positions apart from displacements: two points subtract to a vector, a point plus or minus
// a vector is a point, and asVector leads into dot products.
class Point3d {
 public:
  double x = 0, y = 0, z = 0;

  constexpr Point3d() = default;
  constexpr Point3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  constexpr Point3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Point3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3d operator-(const Point3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  Point3d& operator+=(const Vector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  // Exact per coordinate, so an x of 0.1 + 0.2 differs from 0.3; isEqualTo allows for rounding.
  constexpr bool operator==(const Point3d& p) const = default;

  double distanceTo(const Point3d& p) const { return (*this - p).length(); }
  bool isEqualTo(const Point3d& p, double tol = 1e-10) const { return distanceTo(p) <= tol; }
  constexpr Vector3d asVector() const { return {x, y, z}; }

  static const Point3d kOrigin;
};

// Defined here because the class is incomplete inside its own body; inline lets all including
// sources share one object.
inline const Point3d Point3d::kOrigin{0, 0, 0};

}  // namespace AModeler
