// A plain flat-oval end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvFlatOvalJoint.h"

class VFlatOvalEnd : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalEnd)

  VFlatOvalEnd() = default;
};
