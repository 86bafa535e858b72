// A flat-oval lateral tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalLateralTee.h"

class VFlatOvalReducerLateralTee : public VFlatOvalLateralTee {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralTee)

  VFlatOvalReducerLateralTee() = default;
};
