// A rectangular opening in a side of a rectangular product.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvRectJoint.h"

class VRectOpening : public MvRectJoint {
  MV_DECLARE_CLASS(VRectOpening)

  VRectOpening() = default;
};
