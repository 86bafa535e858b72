/*
 * Builds a silencer as an in-line piece by supplying male joints.
 */
#include "products/circular/VCircSilencer.h"

#include "joint/VCircMale.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSilencer, "VCircSilencer", "VProduct")

VCircSilencer::VCircSilencer() : MvCircInLinePiece(NewCircJoint<VCircMale>) { MvCircInLinePiece::Initialize(); }

VCircSilencer::VCircSilencer(double diameter1, double diameter2, double length)
    : MvCircInLinePiece(NewCircJoint<VCircMale>, diameter1, diameter2, length) {
  // Creates the joints, which must exist before the next call can place them.
  MvCircInLinePiece::Initialize();
  MvCircInLinePiece::UpdateJointStructure();
}
