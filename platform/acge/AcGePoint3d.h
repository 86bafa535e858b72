// A position in 3D space (three doubles), used as a plain value. Point minus point gives
// the vector between them, point plus or minus a vector gives a point.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGeVector3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
 public:
  static const AcGePoint3d kOrigin;

  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  AcGePoint3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  // Coordinate by index: 0 = x, 1 = y, 2 = z. The index must be 0, 1 or 2.
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  AcGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
  // Equal when the distance is at most tol.equalPoint().
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }

  // Applies the full matrix, translation included.
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  // Turns the point by angle (radians, right-hand rule) about the axis through wrtPoint.
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                        const AcGePoint3d& wrtPoint = kOrigin);
  // The foot of the perpendicular from this point on the plane.
  AcGePoint3d orthoProject(const AcGePlane& plane) const;

  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
  // Tolerant, with the global tolerance.
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
