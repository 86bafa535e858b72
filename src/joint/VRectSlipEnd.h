// A rectangular slip end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvRectJoint.h"

class VRectSlipEnd : public MvRectJoint {
  MV_DECLARE_CLASS(VRectSlipEnd)

  VRectSlipEnd() = default;
};
