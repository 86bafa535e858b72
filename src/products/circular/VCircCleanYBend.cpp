/*
 * Moves the cleaning branch of VCircCleanBend into the plane of the bend.
 */
#include "products/circular/VCircCleanYBend.h"

#include <cmath>
#include <utility>

#include "products/circular/MvCircBendPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircCleanYBend, "VCircCleanYBend", "VCircCleanBend")

VCircCleanYBend::VCircCleanYBend(double diameter1, double diameter3, double length, double length3, double angle)
    : VCircCleanBend(diameter1, diameter3, length, length3, angle) {
  // The base constructor placed joint 2 by its own rule, so it is placed again.
  VCircCleanYBend::UpdateJointStructure();
}

void VCircCleanYBend::UpdateJointStructure() {
  const double radius = Radius();
  PlaceCircBendJoints(joints, diameter1, angle, radius, 0.0);
  const double c = std::cos(angle / 2), s = std::sin(angle / 2);
  // Radius 100, length3 50 and a right angle give 150 * 0.7071 = 106.07 for both x and y.
  PlaceCircJoint(std::as_const(joints)[2u], diameter3, AcGePoint3d((radius + length3) * c, (radius + length3) * s, 0),
                 AcGeVector3d(c, s, 0), AcGeVector3d(-s, c, 0));
}
