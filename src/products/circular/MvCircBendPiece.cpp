/*
 * Turns a bend's angle and leg into a radius, and that radius into joint positions and the middle
 * of the arc.
 */
#include "products/circular/MvCircBendPiece.h"

#include <cmath>
#include <numbers>

#include "acge/AcGeVector3d.h"
#include "product/MvCircStraightPiece.h"

namespace {

// In radians, about 5.7 degrees to either side.
constexpr double kPerpendicularSlack = 0.1;

}  // namespace

// The guard also keeps an angle of 0 from dividing by tan(0). A leg of 100 at a right angle gives
// 100 / tan(pi/4) = 100.
double CircBendRadius(double leg, double angle) { return angle > 0 ? leg / std::tan(angle / 2) : 0.0; }

void PlaceCircBendJoints(MvJointPList& joints, const MvCircDim& section, double angle, double radius,
                         double extension) {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[1u], section, AcGePoint3d(radius, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(-1, 0, 0));
  const double c = std::cos(angle), s = std::sin(angle);
  const AcGeVector3d out(-s, c, 0);
  // The extension moves only the position; the directions stay those of the plain bend.
  PlaceCircJoint(list[0u], section, AcGePoint3d(radius * c, radius * s, 0) + out * extension, out,
                 AcGeVector3d(-c, -s, 0));
}

AcGePoint3d CircBendArcMiddle(double radius, double angle) {
  return AcGePoint3d(radius * std::cos(angle / 2), radius * std::sin(angle / 2), 0);
}

bool IsCircBendPerpendicular(double angle) {
  constexpr double kRight = std::numbers::pi / 2;
  return angle > kRight - kPerpendicularSlack && angle < kRight + kPerpendicularSlack;
}
