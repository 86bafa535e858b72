// One connection end stored with its product (a generic component's two ends, a
// generic terminal's one): its sizes, its shape (MvStartJoint's shape constants: 0
// circular, 2 flat-oval, any other value rectangular, 1 written for rectangular) and its
// situation in the product's coordinates, the x axis pointing out of the product. A
// plain value type; NewStoredShapeJoint makes its joint.
#pragma once

#include <cstdint>

#include "util/MvSituation.h"
#include "products/equipment/MvStartJoint.h"

struct MvGenericJointData {
  double size1 = 0.0;  // the diameter of a circular end, else the height
  double size2 = 0.0;  // the width of a rectangular or flat-oval end
  std::int32_t shape = MvStartJoint::kCircular;
  MvSituation situation;
};
