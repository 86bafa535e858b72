// A plain circular end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircEnd : public MvCircJoint {
  MV_DECLARE_CLASS(VCircEnd)

  VCircEnd() = default;
};
