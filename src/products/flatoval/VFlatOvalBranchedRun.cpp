/*
 * Holds the run geometry common to branched fittings: the ends are placed symmetrically about the
 * local origin, which also serves as the fitting's centre.
 */
#include "products/flatoval/VFlatOvalBranchedRun.h"

#include "joint/MvFlatOvalJoint.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"

// The copy is cast to this base, so the lining allowance carries over for every class derived from
// it.
MvObject* VFlatOvalBranchedRun::Clone() { return CloneKeepingLining<VProduct>(*this); }

AcGePoint3d VFlatOvalBranchedRun::GetCenter() { return AcGePoint3d(0, 0, 0).transformBy(GetMatrix()); }

void VFlatOvalBranchedRun::GetInsertJointIndices(int& first, int& second) {
  first = 0;
  second = 2;
}

// Only the y axis of joint 2 is left to the caller; a length1 of 600 puts the ends at x = -300 and
// 300.
void VFlatOvalBranchedRun::PlaceRunEnds(const AcGeVector3d& endYAxis) {
  const double half = length1 / 2;
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, size1,
                                MvSituation(AcGePoint3d(-half, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)));
  PlaceJointOf<MvFlatOvalJoint>(joints, 2, size1,
                                MvSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), endYAxis));
}
