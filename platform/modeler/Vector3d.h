// A direction or displacement in the modeler's own 3D space (doubles, right-handed).
#pragma once

#include <cmath>

namespace AModeler {

class Vector3d {
 public:
  double x = 0, y = 0, z = 0;

  constexpr Vector3d() = default;
  constexpr Vector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  constexpr Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3d operator-() const { return {-x, -y, -z}; }
  constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  Vector3d& operator+=(const Vector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  Vector3d& operator-=(const Vector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  Vector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }

  constexpr double dot(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vector3d cross(const Vector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double length() const { return std::sqrt(dot(*this)); }
  constexpr double lengthSqrd() const { return dot(*this); }
  // The unit vector of this direction; the zero vector stays zero.
  Vector3d normalize() const {
    const double l = length();
    return l > 0 ? *this / l : *this;
  }
  bool isZero(double tol = 1e-12) const { return length() <= tol; }

  // One perpendicular of this direction, frozen for every ring the modeler builds:
  // Z × d when d is not parallel to Z, otherwise +X. For the X axis it is +Y, so rings
  // about X start at +Y and turn towards +Z (the second axis is d × first).
  Vector3d ringStart() const;

  static const Vector3d kXDir, kYDir, kZDir, kNull;
};

inline constexpr Vector3d operator*(double s, const Vector3d& v) { return v * s; }

inline const Vector3d Vector3d::kXDir{1, 0, 0};
inline const Vector3d Vector3d::kYDir{0, 1, 0};
inline const Vector3d Vector3d::kZDir{0, 0, 1};
inline const Vector3d Vector3d::kNull{0, 0, 0};

inline Vector3d Vector3d::ringStart() const {
  const Vector3d d = normalize();
  const Vector3d u = kZDir.cross(d);
  return u.length() > 1e-9 ? u.normalize() : kXDir;
}

}  // namespace AModeler
