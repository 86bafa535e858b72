// A flat-oval lateral tee with a circular branch.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalLateralCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalLateralCircTee)

  VFlatOvalLateralCircTee() = default;
};
