// A flat-oval spigot end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvFlatOvalJoint.h"

class VFlatOvalMale : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalMale)

  VFlatOvalMale() = default;
};
