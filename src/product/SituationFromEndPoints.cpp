#include "product/SituationFromEndPoints.h"

#include <cmath>

#include "acge/AcGeContext.h"
#include "acge/AcGeTol.h"
#include "acge/AcGeVector3d.h"
#include "util/MvGe.h"

namespace {

// An angle between the axes beyond this (pi less a ten-thousandth) is a reversal.
constexpr double kReversedAngle = 3.141492653589793;
// A new axis with a z share beyond this is vertical.
constexpr double kVerticalShare = 0.9999999;

AcGeVector3d Horizontal(AcGeVector3d v) {
  v.z = 0.0;
  return v;
}

}  // namespace

MvSituation SituationFromEndPoints(const MvSituation& old, const AcGePoint3d& start, const AcGePoint3d& end) {
  const AcGeTol& tol = AcGeContext::gTol;
  AcGeTol tol01;
  tol01.setEqualVector(0.01);

  MvSituation result = old;
  result.origin = MvGe::MiddlePoint(start, end);
  const AcGeVector3d axis = end - start;
  // Without a direction a zero x axis would make the placement singular.
  if (axis.isZeroLength(tol)) return result;

  // The roll of the old placement: the turn about its own x axis from the upright
  // direction c1 to its y axis. Measured about the x axis, not about the world z axis:
  // about z the turn of a level straight has no sign, and its copy would come out
  // upside down.
  const AcGeVector3d p1 = Horizontal(old.xAxis).perpVector();
  const AcGeVector3d c1 = old.xAxis.crossProduct(p1);
  const double roll = c1.angleTo(old.yAxis, old.xAxis);

  result.xAxis = axis.normal(tol);
  const AcGeVector3d p2 = Horizontal(result.xAxis).perpVector();

  if (result.xAxis.isEqualTo(old.xAxis, tol)) {
    result.yAxis = old.yAxis;
  } else if (result.xAxis.angleTo(old.xAxis) > kReversedAngle) {
    result.yAxis = -old.yAxis;
  } else if (std::fabs(result.xAxis.z) > kVerticalShare && !p1.isZeroLength(tol01) &&
             p1.isPerpendicularTo(result.xAxis, tol)) {
    // Stood upright: the old horizontal side direction becomes the y axis; an old
    // tilted axis gives it less than unit length.
    result.yAxis = p1.normal(tol);
  } else if (p1.isZeroLength(tol01) && old.yAxis.isPerpendicularTo(result.xAxis, tol)) {
    result.yAxis = old.yAxis;
  } else {
    const AcGeVector3d c2 = result.xAxis.crossProduct(p2);
    AcGeVector3d y = c2;
    y.rotateBy(roll, result.xAxis);
    if (!y.isPerpendicularTo(result.xAxis, tol)) y = c2;
    result.yAxis = y.normal(tol);
  }
  return result;
}
