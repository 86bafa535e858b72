// A flat-oval socket end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvFlatOvalJoint.h"

class VFlatOvalFemale : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalFemale)

  VFlatOvalFemale() = default;
};
