// A 3x3 transformation of the plane, stored row-major and acting on column vectors:
// p' = M p, with the translation in the last column and (0, 0, 1) as the last row of
// every affine matrix. A product A * B applies B first, then A.
#pragma once

#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector2d.h"

class AcGeMatrix2d {
 public:
  static const AcGeMatrix2d kIdentity;

  // The identity.
  constexpr AcGeMatrix2d() : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

  // Entry at row, column (0 to 2 each).
  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }

  AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;

  double entry[3][3];
};

// The matrix applied to a point (translation included).
AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p);
// The matrix applied to a vector (the upper-left 2x2 block only).
AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v);
