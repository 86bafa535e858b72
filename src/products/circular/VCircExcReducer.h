// An eccentric circular reducer.
#pragma once

#include "products/circular/MvCircFlushReducer.h"

// Adds only its class identity and constructors to MvCircFlushReducer, while its registration
// names VCircReducer as the parent.
class VCircExcReducer : public MvCircFlushReducer {
  MV_DECLARE_CLASS(VCircExcReducer)

  VCircExcReducer() = default;
  VCircExcReducer(double diameter1, double diameter2, double length, JointType type)
      : MvCircFlushReducer(diameter1, diameter2, length, type) {}
};
