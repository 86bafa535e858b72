/*
 * Registers the class and passes its base the maker of male ends and the parameter name
 * "diameter1"; the rest is inherited.
 */
#include "products/circular/VCircCleanStraight.h"

#include "joint/VCircMale.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircCleanStraight, "VCircCleanStraight", "VProduct")

VCircCleanStraight::VCircCleanStraight() : MvCircJoiningPiece(NewCircJoint<VCircMale>, "diameter1") {}

VCircCleanStraight::VCircCleanStraight(double diameter, double length)
    : MvCircJoiningPiece(NewCircJoint<VCircMale>, "diameter1", diameter, length) {}
