// A rectangular end that must never be connected.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvRectJoint.h"

class VUnconnectableRectJoint : public MvRectJoint {
  MV_DECLARE_CLASS(VUnconnectableRectJoint)

  VUnconnectableRectJoint() = default;
};
