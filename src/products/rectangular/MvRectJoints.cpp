#include "products/rectangular/MvRectJoints.h"

#include "joint/MvRectJoint.h"

void PlaceRectJoint(MvJointPList& joints, int index, const MvRectDim& section, const MvSituation& situation) {
  PlaceJointOf<MvRectJoint>(joints, index, section, situation);
}
