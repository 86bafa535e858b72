// A circular opening in a side of a rectangular product.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircOpening : public MvCircJoint {
  MV_DECLARE_CLASS(VCircOpening)

  VCircOpening() = default;
};
