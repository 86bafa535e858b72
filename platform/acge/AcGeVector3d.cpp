/*
 * Carries out the 3D vector work that needs more than a line: normalising, angles, rotation and
 * tolerant comparison. The angle and parallel tests build on the cross product, whose length is
 * the product of both lengths and the sine between them.
 */
#include "acge/AcGeVector3d.h"

#include <numbers>

#include "acge/AcGeMatrix3d.h"

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  // atan2 of sine and cosine stays accurate near 0 and pi, where acos of a dot does not.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// The cross product's side of refVector picks the sense: from X to Y with refVector -Z it gives
// 3*pi/2 instead of pi/2.
double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const {
  const double angle = angleTo(v);
  if (crossProduct(v).dotProduct(refVector) >= 0.0) return angle;
  const double turned = 2.0 * std::numbers::pi - angle;
  // A vanishing angle would round to 2*pi itself, which lies outside the range.
  return turned < 2.0 * std::numbers::pi ? turned : 0.0;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  const double len = axis.length();
  // Only an exactly zero axis is refused, as it would divide by zero; a very short one still turns
  // the vector.
  if (len == 0.0) return *this;
  const AcGeVector3d k = axis / len;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // Rodrigues: v cos + (k x v) sin + k (k . v)(1 - cos).
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  // The copy keeps the old coordinates, which later rows need after earlier ones are overwritten.
  const AcGeVector3d v(*this);
  for (unsigned int r = 0; r < 3; ++r) {
    (*this)[r] = m(r, 0) * v.x + m(r, 1) * v.y + m(r, 2) * v.z;
  }
  return *this;
}

// Near the Z axis the product with Z would almost vanish, so Y is used: (0, 0, 1) gives (1, 0, 0),
// while (1, 0, 0) gives (0, 1, 0).
AcGeVector3d AcGeVector3d::perpVector() const {
  constexpr double kLimit = 1.0 / 64.0;
  if (std::fabs(x) < kLimit && std::fabs(y) < kLimit) return kYAxis.crossProduct(*this);
  return kZAxis.crossProduct(*this);
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  // Scaling the tolerance by both lengths compares the sine without dividing, so zero vectors
  // pass.
  return crossProduct(v).length() <= tol.equalVector() * length() * v.length();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) >= 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return std::fabs(dotProduct(v)) <= tol.equalVector() * length() * v.length();
}
