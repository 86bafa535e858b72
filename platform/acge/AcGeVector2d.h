// A direction or displacement in the plane (two doubles), used as a plain value. As in
// 3D, a zero-length vector is passed through: normalising leaves it as it is.
#pragma once

#include <cmath>

#include "acge/AcGeContext.h"

class AcGeVector2d {
 public:
  static const AcGeVector2d kIdentity;  // the zero vector
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  constexpr AcGeVector2d() = default;
  constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  AcGeVector2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }
  // Coordinate by index: 0 = x, 1 = y.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z component of the 3D cross product of the two (x, y, 0) vectors.
  double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
  double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }
  // Angle from the x axis, counter-clockwise, in [0, 2*pi).
  double angle() const;

  // The unit vector in this direction; one no longer than tol.equalVector() stays as it is.
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);

  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const {
    return length() <= tol.equalVector();
  }
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
    return (*this - v).length() <= tol.equalVector();
  }
  // Parallel (either sense) when the sine of the angle is at most tol.equalVector().
  bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
    return std::fabs(crossProduct(v)) <= tol.equalVector() * length() * v.length();
  }

  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
  AcGeVector2d& operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
  AcGeVector2d& operator*=(double s) { return set(x * s, y * s); }
  AcGeVector2d& operator/=(double s) { return set(x / s, y / s); }
  // Tolerant, with the global tolerance.
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }

  double x = 0.0;
  double y = 0.0;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
