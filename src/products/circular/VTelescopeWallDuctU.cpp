/*
 * Overrides just the second joint's placement: leaving out the section height from x keeps it on
 * the near face, facing -x like the first.
 */
#include "products/circular/VTelescopeWallDuctU.h"

#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VTelescopeWallDuctU, "VTelescopeWallDuctU", "VTelescopeWallDuct")

void VTelescopeWallDuctU::PlaceSecondJoint(const AcGeVector3d& e) {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[1u], diameter2,
                 AcGePoint3d(e.x, e.y + section.GetWidth() / 2, e.z - diameter2.GetWidth() / 2),
                 AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
}
