/*
 * Compares, reverses and moves placement frames, deriving the z direction from the two stored axes
 * whenever a matrix is built. Every reversal goes through the in-place SetOpposite, and the
 * opposite test compares against a reversed copy.
 */
#include "util/MvSituation.h"

#include "acge/AcGeContext.h"
#include "acge/AcGeTol.h"

void MvSituation::Set(const AcGePoint3d& newOrigin, const AcGeVector3d& newXAxis,
                      const AcGeVector3d& newYAxis) {
  origin = newOrigin;
  xAxis = newXAxis;
  yAxis = newYAxis;
}

AcGeMatrix3d MvSituation::GetMatrix() const {
  const AcGeVector3d x = xAxis.normal(AcGeContext::gTol);
  const AcGeVector3d y = yAxis.normal(AcGeContext::gTol);
  // Unit axes 30 degrees apart have a cross product of length 0.5, hence the separate normalising.
  const AcGeVector3d z = GetZVector().normal(AcGeContext::gTol);
  AcGeMatrix3d matrix;
  matrix.setCoordSystem(origin, x, y, z);
  return matrix;
}

bool MvSituation::IsEqualTo(const MvSituation& other, int level) const {
  // Placements are compared at the working accuracy of drawings: ten length units for
  // the point, a hundredth for the directions.
  AcGeTol tol;
  // Not transitive: origins at 0, 8 and 16 along one line match pairwise as neighbours, but the
  // outer two differ.
  tol.setEqualPoint(10.0);
  tol.setEqualVector(0.01);
  if (!origin.isEqualTo(other.origin, tol)) return false;
  if (!xAxis.isEqualTo(other.xAxis, tol)) return false;
  // At level 0, frames turned about a shared x axis still match.
  if (level >= 1 && !yAxis.isEqualTo(other.yAxis, tol)) return false;
  return true;
}

bool MvSituation::IsOppositeTo(const MvSituation& other, int level) const {
  return IsEqualTo(other.Opposite(), level);
}

MvSituation& MvSituation::SetOpposite() {
  // Negating both axes leaves their cross product, so z, unchanged.
  xAxis = -xAxis;
  yAxis = -yAxis;
  return *this;
}

void MvSituation::SetOpposite(const MvSituation& other) {
  *this = other;
  SetOpposite();
}

MvSituation MvSituation::Opposite() const {
  MvSituation opposite(*this);
  opposite.SetOpposite();
  return opposite;
}

void MvSituation::TransformBy(const AcGeMatrix3d& matrix) {
  origin.transformBy(matrix);
  xAxis.transformBy(matrix);
  // Undoes any scaling in the matrix; an uneven scale can still leave the axes skewed.
  xAxis.normalize(AcGeContext::gTol);
  yAxis.transformBy(matrix);
  yAxis.normalize(AcGeContext::gTol);
}
