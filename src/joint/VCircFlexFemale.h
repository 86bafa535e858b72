// A circular flexible socket end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircFlexFemale : public MvCircJoint {
  MV_DECLARE_CLASS(VCircFlexFemale)

  VCircFlexFemale() = default;
};
