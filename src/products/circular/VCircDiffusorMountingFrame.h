// A circular reducer that serves as a diffuser mounting frame: a reducer in every
// respect but its class.
#pragma once

#include "products/circular/VCircReducer.h"

class VCircDiffusorMountingFrame : public VCircReducer {
  MV_DECLARE_CLASS(VCircDiffusorMountingFrame)

  VCircDiffusorMountingFrame() = default;
  VCircDiffusorMountingFrame(double diameter1, double diameter2, double length, JointType type)
      : VCircReducer(diameter1, diameter2, length, type) {}
};
