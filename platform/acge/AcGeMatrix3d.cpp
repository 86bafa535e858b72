/*
 * Builds, combines and inverts 4x4 transformations acting on column vectors, with the translation
 * in the last column. The setters overwrite the matrix and return it, and the static makers run
 * them on a fresh identity. Determinant, singularity test and inverse share one elimination
 * routine. convertToLocal reduces a 3D transformation to what it does within a plane.
 */
#include "acge/AcGeMatrix3d.h"

#include <cmath>
#include <utility>

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  return setTranslation(v);
}

// Replaces only the three translation entries; the rotation or scale already in the matrix stays,
// so a caller wanting a pure translation must reset first.
AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& v) {
  for (unsigned int r = 0; r < 3; ++r) entry[r][3] = v[r];
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis,
                                          const AcGePoint3d& center) {
  setToIdentity();
  // The columns are the images of the unit axes, so the rotation of a vector and of a
  // point stay one rule.
  for (unsigned int c = 0; c < 3; ++c) {
    AcGeVector3d image;
    image[c] = 1.0;
    // The image starts as a unit axis, which relies on a default vector being zero.
    image.rotateBy(angle, axis);
    for (unsigned int r = 0; r < 3; ++r) entry[r][c] = image[r];
  }
  // p' = R (p - c) + c, so the translation is c - R c.
  const AcGeVector3d shift = center.asVector() - *this * center.asVector();
  // A half turn about z with center (1, 0, 0) gives R c = (-1, 0, 0) and a shift of (2, 0, 0),
  // which brings the center back to (1, 0, 0).
  return setTranslation(shift);
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d& center) {
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i) entry[i][i] = scale;
  // From p' = scale * (p - c) + c. Scale 2 about x = 3 gives a translation of -3, and 2 * 3 - 3 =
  // 3 leaves the center in place.
  return setTranslation(center.asVector() * (1.0 - scale));
}

// The axes become the columns as given, neither normalized nor checked for being perpendicular, so
// the matrix takes coordinates in this system to the outer one.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis,
                                           const AcGeVector3d& zAxis) {
  setToIdentity();
  for (unsigned int r = 0; r < 3; ++r) {
    entry[r][0] = xAxis[r];
    entry[r][1] = yAxis[r];
    entry[r][2] = zAxis[r];
    entry[r][3] = origin[r];
  }
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  for (unsigned int r = 0; r < 3; ++r) {
    xAxis[r] = entry[r][0];
    yAxis[r] = entry[r][1];
    zAxis[r] = entry[r][2];
    origin[r] = entry[r][3];
  }
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
  return AcGeMatrix3d().setToTranslation(v);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(scale, center);
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  // The sum goes into a separate matrix because the operands are still being read; this is also
  // what lets a matrix be multiplied by itself.
  AcGeMatrix3d product;
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) {
      double sum = 0.0;
      for (unsigned int k = 0; k < 4; ++k) sum += entry[r][k] * m.entry[k][c];
      product.entry[r][c] = sum;
    }
  }
  return product;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }

// The existing transformation acts first and left after it; postMultBy gives the opposite order.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
  return *this = *this * right;
}

namespace {

// Gauss-Jordan elimination with partial pivoting on a copy of m, carrying the identity
// along into inv. Returns false (inv then meaningless) when a pivot is no larger than tol;
// det receives the determinant either way.
bool Eliminate(const double (&m)[4][4], double tol, double (&inv)[4][4], double& det) {
  double a[4][4];
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) {
      a[r][c] = m[r][c];
      inv[r][c] = r == c ? 1.0 : 0.0;
    }
  }
  det = 1.0;
  for (unsigned int col = 0; col < 4; ++col) {
    unsigned int pivot = col;
    // Taking the largest entry in the column keeps the divisions below from magnifying rounding
    // errors, and finds a usable row when the diagonal entry is zero.
    for (unsigned int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    // With a tolerance of 0, only a column whose remaining entries are all zero counts as
    // singular.
    if (std::fabs(a[pivot][col]) <= tol) {
      det = 0.0;
      return false;
    }
    if (pivot != col) {
      std::swap(a[pivot], a[col]);
      std::swap(inv[pivot], inv[col]);
      // Each exchange of two rows flips the sign of the determinant.
      det = -det;
    }
    // Copied first, because the loop below overwrites a[col][col] with 1 while the rest of the row
    // still needs the divisor.
    const double p = a[col][col];
    // The determinant is the product of the pivots: a scaling by 2 has pivots 2, 2, 2 and 1,
    // giving 8.
    det *= p;
    for (unsigned int c = 0; c < 4; ++c) {
      a[col][c] /= p;
      inv[col][c] /= p;
    }
    // Clears the column above the pivot as well as below, so the left side ends as the identity
    // and inv as the inverse, with no back substitution.
    for (unsigned int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      if (f == 0.0) continue;
      for (unsigned int c = 0; c < 4; ++c) {
        a[r][c] -= f * a[col][c];
        inv[r][c] -= f * inv[col][c];
      }
    }
  }
  return true;
}

}  // namespace

double AcGeMatrix3d::det() const {
  double inv[4][4];
  double d = 0.0;
  // The return value can be ignored, since a singular matrix leaves d at 0.
  Eliminate(entry, 0.0, inv, d);
  return d;
}

bool AcGeMatrix3d::isSingular(double tol) const {
  double inv[4][4];
  double d = 0.0;
  return !Eliminate(entry, tol, inv, d);
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
  double inv[4][4];
  double d = 0.0;
  // result is written only after success, so it keeps its old value for a singular matrix and may
  // be this matrix itself, as in invert().
  if (!Eliminate(entry, tol, inv, d)) return false;
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) result.entry[r][c] = inv[r][c];
  }
  return true;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // Starting from a copy means that a singular matrix comes back unchanged, with no sign of
  // failure; callers who must know use the overload returning bool.
  AcGeMatrix3d result(*this);
  inverse(result);
  return result;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
  inverse(*this);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d t;
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) t.entry[r][c] = entry[c][r];
  }
  return t;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) {
      // An absolute difference for each entry, so translations are held to the vector tolerance
      // too, not the point tolerance.
      if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
    }
  }
  return true;
}

// Reads the first three rows only and does not divide by a fourth coordinate, so the matrix must
// be affine.
AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  AcGePoint3d q;
  for (unsigned int r = 0; r < 3; ++r) {
    q[r] = m(r, 0) * p.x + m(r, 1) * p.y + m(r, 2) * p.z + m(r, 3);
  }
  return q;
}

AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  AcGeVector3d w(v);
  return w.transformBy(m);
}

// On input normal and elev describe the old plane, on return its image. Both early exits give the
// identity and leave them unwritten. Moving the plane z = 2 up by 5 gives elevation 7 and an
// identity local matrix.
AcGeMatrix2d AcGeMatrix3d::convertToLocal(AcGeVector3d& normal, double& elev) const {
  if (normal.isZeroLength()) return AcGeMatrix2d::kIdentity;
  const AcGeVector3d z = normal.normal();
  const AcGeVector3d newNormal = *this * z;
  if (newNormal.isZeroLength()) return AcGeMatrix2d::kIdentity;
  // Old and new plane take their x axis from the same perpVector rule, so equal normals give equal
  // axes and the local matrix shows only real movement.
  const AcGeVector3d x = z.perpVector().normal();
  const AcGeVector3d y = z.crossProduct(x);
  const AcGePoint3d origin = AcGePoint3d::kOrigin + z * elev;
  const AcGeVector3d z1 = newNormal.normal();
  const AcGeVector3d x1 = z1.perpVector().normal();
  const AcGeVector3d y1 = z1.crossProduct(x1);
  const AcGePoint3d image = *this * origin;
  const double newElevation = (image - AcGePoint3d::kOrigin).dotProduct(z1);
  // The image of the old plane's origin and axes, read in the new plane's axes.
  const AcGeVector3d mx = *this * x;
  const AcGeVector3d my = *this * y;
  const AcGeVector3d shift = image - AcGePoint3d::kOrigin - z1 * newElevation;
  AcGeMatrix2d local;
  // Each column holds the image of an old axis measured along the new ones; the third holds where
  // the old plane's origin lands.
  local(0, 0) = mx.dotProduct(x1);
  local(0, 1) = my.dotProduct(x1);
  local(0, 2) = shift.dotProduct(x1);
  local(1, 0) = mx.dotProduct(y1);
  local(1, 1) = my.dotProduct(y1);
  local(1, 2) = shift.dotProduct(y1);
  normal = z1;
  elev = newElevation;
  return local;
}
