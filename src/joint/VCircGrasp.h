// The part of a product that clamps onto a circular duct.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircGrasp : public MvCircJoint {
  MV_DECLARE_CLASS(VCircGrasp)

  VCircGrasp() = default;
};
