// A circular end cap, which closes a run.
#pragma once

#include "products/circular/MvCircCap.h"

class VCircEndCap : public MvCircCap {
  MV_DECLARE_CLASS(VCircEndCap)

  VCircEndCap();
  // Sets the measures and the joint type, makes and places the joint; no defaults.
  VCircEndCap(double diameter, double length, JointType type);
};
