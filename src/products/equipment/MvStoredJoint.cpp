/*
 * Turns a stored shape number, sizes and situation into a newly allocated joint, returned as a raw
 * pointer.
 */
#include "products/equipment/MvStoredJoint.h"

#include "joint/VCircEnd.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "products/equipment/MvStartJoint.h"

namespace {

MvJoint* NewOfShape(std::int32_t shape, double size1, double size2) {
  if (shape == MvStartJoint::kCircular) {
    auto* joint = new VCircEnd;
    // A circular end takes size1 as its diameter; size2 is ignored.
    joint->dimension.Set(size1);
    return joint;
  }
  if (shape == MvStartJoint::kFlatOval) {
    auto* joint = new VFlatOvalMale;
    joint->dimension.Set(size1, size2);
    return joint;
  }
  // Every remaining shape number ends here, so an unknown one still yields a joint.
  auto* joint = new VRectFlanged;
  joint->dimension.Set(size1, size2);
  return joint;
}

}  // namespace

MvJoint* NewStoredShapeJoint(std::int32_t shape, double size1, double size2, const MvSituation& situation) {
  MvJoint* joint = NewOfShape(shape, size1, size2);
  joint->situation = situation;
  return joint;
}
