// A circular opening cut into the curved wall of a duct.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircCurvedOpening : public MvCircJoint {
  MV_DECLARE_CLASS(VCircCurvedOpening)

  VCircCurvedOpening() = default;
};
