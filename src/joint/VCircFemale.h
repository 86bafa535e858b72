// A circular socket end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircFemale : public MvCircJoint {
  MV_DECLARE_CLASS(VCircFemale)

  VCircFemale() = default;
};
