// A direction or displacement in 3D space (three doubles), used as a plain value.
//
// Zero-length vectors are passed through rather than rejected: normalising one leaves it
// as it is, its angle to anything is 0, it counts as parallel and as perpendicular to
// every vector, and rotating about a zero axis changes nothing.
#pragma once

#include <cmath>

#include "acge/AcGeContext.h"

class AcGeMatrix3d;

class AcGeVector3d {
 public:
  static const AcGeVector3d kIdentity;  // the zero vector, identity of addition
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  AcGeVector3d& set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  // Coordinate by index: 0 = x, 1 = y, 2 = z. The index must be 0, 1 or 2.
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }

  // The unit vector in this direction; a vector no longer than tol.equalVector() is
  // returned as it is.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  // Makes this vector a unit vector; one no longer than tol.equalVector() stays as it is.
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector3d& negate() {
    x = -x;
    y = -y;
    z = -z;
    return *this;
  }

  // The unsigned angle between the two vectors, 0 to pi.
  double angleTo(const AcGeVector3d& v) const;
  // The angle from this vector to v in [0, 2*pi), counter-clockwise seen from the tip of
  // refVector: the unsigned angle when (this x v) . refVector >= 0, else 2*pi minus it.
  // Frozen rule: many stored roll angles depend on it.
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const;

  // Turns this vector by angle (radians, right-hand rule) about axis through the origin.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  // Applies the matrix without its translation (the upper-left 3x3 block).
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);

  // A vector perpendicular to this one, by the arbitrary-axis rule: (0,1,0) x this when
  // |x| < 1/64 and |y| < 1/64, else (0,0,1) x this. Not normalised. Frozen rule: the
  // second axes of many products depend on it.
  AcGeVector3d perpVector() const;

  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const {
    return length() <= tol.equalVector();
  }
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
  }
  // Equal when |this - v| <= tol.equalVector().
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parallel (either sense) when the sine of the angle between them is at most
  // tol.equalVector().
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parallel and pointing the same way.
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  // Perpendicular when the cosine of the angle between them is at most tol.equalVector().
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
  AcGeVector3d& operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
  AcGeVector3d& operator*=(double s) { return set(x * s, y * s, z * s); }
  AcGeVector3d& operator/=(double s) { return set(x / s, y / s, z / s); }
  // Tolerant, with the global tolerance.
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
