// A circular reducer with a sharp (flat) step, laid out like the eccentric one.
#pragma once

#include "products/circular/MvCircFlushReducer.h"

class VCircSharpReducer : public MvCircFlushReducer {
  MV_DECLARE_CLASS(VCircSharpReducer)

  VCircSharpReducer() = default;
  VCircSharpReducer(double diameter1, double diameter2, double length, JointType type)
      : MvCircFlushReducer(diameter1, diameter2, length, type) {}
};
