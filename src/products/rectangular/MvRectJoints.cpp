#include "products/rectangular/MvRectJoints.h"

#include "joint/MvRectJoint.h"
#include "product/MvSituation.h"

void PlaceRectJoint(MvJointPList& joints, int index, const MvRectDim& section, const MvSituation& situation) {
  if (index < 0) return;
  const MvJointPList& list = joints;
  // A joint of another family keeps its own section and place.
  auto* joint = dynamic_cast<MvRectJoint*>(list[static_cast<unsigned int>(index)]);
  if (joint == nullptr) return;
  joint->dimension.Set(section);
  joint->situation = situation;
}
