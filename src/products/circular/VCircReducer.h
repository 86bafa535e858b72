// A concentric circular reducer from diameter1 (joint 0) to diameter2 (joint 1). Its
// joint type gives the joint kinds: 0 male-male, 2 female-female, any other value
// female-male. It does not flip.
#pragma once

#include "products/circular/MvCircReducingPiece.h"

class VCircReducer : public MvCircReducingPiece {
  MV_DECLARE_CLASS(VCircReducer)

  VCircReducer();
  // Sets the measures and the joint type, makes and places the joints; no defaults.
  VCircReducer(double diameter1, double diameter2, double length, JointType type);
};
