// A flat-oval lateral circular-branch tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalLateralCircTee.h"

class VFlatOvalReducerLateralCircTee : public VFlatOvalLateralCircTee {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralCircTee)

  VFlatOvalReducerLateralCircTee() = default;
};
