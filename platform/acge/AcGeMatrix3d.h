// A 4x4 transformation of 3D space, stored row-major and acting on column vectors:
// p' = M p, with the translation in the last column and (0, 0, 0, 1) as the last row
// of every affine matrix. A product A * B applies B first, then A.
#pragma once

#include "acge/AcGeContext.h"
#include "acge/AcGeMatrix2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

class AcGeMatrix3d {
 public:
  static const AcGeMatrix3d kIdentity;

  // The identity.
  constexpr AcGeMatrix3d()
      : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0},
              {0.0, 0.0, 0.0, 1.0}} {}

  // Entry at row, column (0 to 3 each).
  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  // Rotation by angle (radians, right-hand rule) about axis through center.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  // Uniform scaling by scale about center.
  AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  // The matrix that maps the world origin to origin and the unit axes to xAxis, yAxis and
  // zAxis: the axes become the first three columns, the origin the last column. The
  // axes are taken as they are, not normalised.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  // Reads the columns back as setCoordSystem wrote them.
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                      AcGeVector3d& zAxis) const;

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);

  // The translation part (the last column).
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  AcGeMatrix3d& setTranslation(const AcGeVector3d& v);

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);  // this = this * m
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);  // this = left * this
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);  // this = this * right

  double det() const;
  // Singular when elimination meets no pivot larger than tol in magnitude.
  bool isSingular(double tol = 1e-12) const;
  // The inverse. A singular matrix has none: inverse(result, tol) then reports false and
  // leaves result untouched; inverse() and invert() leave the matrix as it is, so callers
  // that may meet a degenerate frame test isSingular or use the reporting form.
  bool inverse(AcGeMatrix3d& result, double tol = 1e-12) const;
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d& invert();
  AcGeMatrix3d transpose() const;

  // The transformation seen in a plane: normal and elev name the plane (the points at
  // elev along the unit normal, with the axes of the arbitrary-axis rule: x =
  // normal.perpVector() made unit, y = normal x x) and are replaced by the transformed
  // plane's, whose normal is this matrix applied to the old normal, made unit. The result
  // takes a 2D point of the old plane to the 2D point of its image in the new one; for a
  // matrix that keeps angles (a similarity) the image lies in that plane. A normal that
  // is or becomes zero leaves both unchanged and gives the identity.
  AcGeMatrix2d convertToLocal(AcGeVector3d& normal, double& elev) const;

  // Every entry, translation included, within tol.equalVector() of the other's.
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }

  double entry[4][4];
};

// The matrix applied to a point (translation included; the last row is taken to be
// (0, 0, 0, 1), as it is for every transformation built here).
AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);
// The matrix applied to a vector (the upper-left 3x3 block only).
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);
