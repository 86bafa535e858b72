// The part of a product that clamps onto a rectangular duct.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvRectJoint.h"

class VRectGrasp : public MvRectJoint {
  MV_DECLARE_CLASS(VRectGrasp)

  VRectGrasp() = default;
};
