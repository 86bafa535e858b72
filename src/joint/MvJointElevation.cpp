/*
 * Measures a joint's cross-section against world z: how high it sits, and which of its sizes
 * stands upright. The elevation works from the situation the caller passes, the oriented size from
 * the joint's own, so only the first can be asked for another placement.
 */
#include "joint/MvJointElevation.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "acge/AcGeMatrix3d.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "util/MvSituation.h"

double GetJointElevation(MvJoint* joint, const MvSituation& situation, int type) {
  if (joint == nullptr || type < 0 || type > 2) return 0.0;
  const double z = situation.origin.z;
  // Answered before the kind is looked at, so a joint without a size also gets its origin's z.
  if (type == 0) return z;
  const MvDimension* dimension = joint->GetDimension();
  if (MvCircJoint::Cast(joint) != nullptr) {
    // The radius is applied along world z whatever way the axis points: at z 1000 a diameter of
    // 200 gives 1100 and 900.
    const double radius = dimension->GetWidth() / 2.0;
    return type == 1 ? z + radius : z - radius;
  }
  if (MvRectJoint::Cast(joint) == nullptr && MvFlatOvalJoint::Cast(joint) == nullptr) return 0.0;
  const double w = dimension->GetWidth() / 2.0;
  const double h = dimension->GetHeight() / 2.0;
  const AcGeMatrix3d matrix = situation.GetMatrix();
  // Start values beyond any drawing height, so the first corner replaces both.
  double highest = -1e300;
  double lowest = 1e300;
  // Rotation can bring any corner to the top, so all four are placed in the world. Width 400 and
  // height 200 at z 1000 give 1100 and 900 unrotated, but 1200 and 800 when rolled by 90 degrees.
  // A flat oval is measured by its enclosing rectangle.
  for (const double y : {-w, w}) {
    for (const double zz : {-h, h}) {
      const double corner = (matrix * AcGePoint3d(0, y, zz)).z;
      highest = std::max(highest, corner);
      lowest = std::min(lowest, corner);
    }
  }
  return type == 1 ? highest : lowest;
}

void GetOrientedRectSize(MvRectJoint* joint, double& vertical, double& horizontal) {
  vertical = joint->dimension.GetHeight();
  horizontal = joint->dimension.GetWidth();
  // The angle runs from 0 to pi, so an axis near either end is upright. With height 200 and width
  // 400, an axis 30 degrees off world Z gives vertical 400 and horizontal 200.
  const double angle = joint->situation.yAxis.angleTo(AcGeVector3d::kZAxis);
  if (angle < std::numbers::pi / 4 || angle > 3 * std::numbers::pi / 4) std::swap(vertical, horizontal);
}
