/*
 * Places joints of the rectangular family through the shared PlaceJointOf.
 */
#include "products/rectangular/MvRectJoints.h"

#include "joint/MvRectJoint.h"

void PlaceRectJoint(MvJointPList& joints, int index, const MvRectDim& section, const MvSituation& situation) {
  PlaceJointOf<MvRectJoint>(joints, index, section, situation);
}

void PlaceRectInLineEnds(MvJointPList& joints, const MvRectDim& section, double length) {
  // A length of 200 puts the ends at x = -100 and 100. Reversing both axes between them keeps
  // their cross product at +z.
  PlaceRectJoint(joints, 0, section,
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  PlaceRectJoint(joints, 1, section,
                 MvSituation(AcGePoint3d(length / 2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}
