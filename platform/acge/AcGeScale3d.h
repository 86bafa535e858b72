// Scale factors along the three axes (block references carry one), used as a plain value.
#pragma once

#include "acge/AcGeContext.h"

class AcGeMatrix3d;

class AcGeScale3d {
 public:
  static const AcGeScale3d kIdentity;

  // No scaling.
  constexpr AcGeScale3d() = default;
  // The same factor on every axis.
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

  // Coordinate by index: 0 = x, 1 = y, 2 = z. The index must be 0, 1 or 2.
  double operator[](unsigned int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }

  // Writes the scaling about the origin into m (the diagonal sx, sy, sz, 1) and returns it.
  AcGeMatrix3d& getMatrix(AcGeMatrix3d& m) const;
  // Every factor within tol.equalVector() of the other's.
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }

  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
