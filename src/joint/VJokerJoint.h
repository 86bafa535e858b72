// The joint of a system start symbol; it has no size.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvJoint.h"

class VJokerJoint : public MvJoint {
  MV_DECLARE_CLASS(VJokerJoint)

  VJokerJoint() = default;
};
