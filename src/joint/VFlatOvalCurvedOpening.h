// A flat-oval opening cut into the curved wall of a duct.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvFlatOvalJoint.h"

class VFlatOvalCurvedOpening : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalCurvedOpening)

  VFlatOvalCurvedOpening() = default;
};
