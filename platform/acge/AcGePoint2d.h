// A position in the plane (two doubles), used as a plain value.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGeVector2d.h"

class AcGePoint2d {
 public:
  static const AcGePoint2d kOrigin;

  constexpr AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  AcGePoint2d& set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
  }
  // Coordinate by index: 0 = x, 1 = y.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  AcGeVector2d asVector() const { return {x, y}; }
  double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
  // Equal when the distance is at most tol.equalPoint().
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }

  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
  AcGePoint2d& operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
  // Tolerant, with the global tolerance.
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }

  double x = 0.0;
  double y = 0.0;
};
