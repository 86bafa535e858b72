// A flat-oval lateral tee.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalLateralTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalLateralTee)

  VFlatOvalLateralTee() = default;
};
