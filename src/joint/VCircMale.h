// A circular spigot end.
// A joint kind: its meaning lies in its class alone; it files and pairs as its base.
#pragma once

#include "joint/MvCircJoint.h"

class VCircMale : public MvCircJoint {
  MV_DECLARE_CLASS(VCircMale)

  VCircMale() = default;
};
