/*
 * Multiplies plane transformations and applies them to points and vectors. The third row is not
 * read when applying, so the matrix must be affine.
 */
#include "acge/AcGeMatrix2d.h"

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d product;
  for (unsigned int r = 0; r < 3; ++r) {
    for (unsigned int c = 0; c < 3; ++c) {
      double sum = 0.0;
      for (unsigned int k = 0; k < 3; ++k) sum += entry[r][k] * m.entry[k][c];
      product.entry[r][c] = sum;
    }
  }
  return product;
}

AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2)};
}

// The translation column is left out, since moving the plane does not change a direction.
AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  return {m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y};
}
