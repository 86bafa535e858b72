// The part of a flat-oval saddle that clamps onto a duct.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvFlatOvalJoint.h"

class VFlatOvalGrasp : public MvFlatOvalJoint {
  MV_DECLARE_CLASS(VFlatOvalGrasp)

  VFlatOvalGrasp() = default;
};
