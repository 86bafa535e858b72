/*
 * Places the seat and the branch joint of the saddle without using length4.
 */
#include "products/circular/VCircExcSaddle.h"

#include "acge/AcGeVector3d.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircExcSaddle, "VCircExcSaddle", "VCircSaddle")

void VCircExcSaddle::UpdateJointStructure() {
  const double d = diameter.GetWidth();
  const MvJointPList& list = joints;
  PlaceCircSeat(list[0u], diameter3, 0.0, d);
  // Duct 300 and branch 100 lift the joint by 150 - 50 = 100.
  PlaceCircJoint(list[1u], diameter3, AcGePoint3d(0, length3, d / 2 - diameter3.GetWidth() / 2),
                 AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
}
