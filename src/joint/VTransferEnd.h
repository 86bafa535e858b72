// An end of a suction or refuse-extraction product.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VTransferEnd : public MvCircJoint {
  MV_DECLARE_CLASS(VTransferEnd)

  VTransferEnd() = default;
};
