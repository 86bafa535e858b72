// A flat-oval bullhead tee with circular outlets.
#pragma once

#include "products/flatoval/VFlatOvalBullheadTee.h"

class VFlatOvalBullheadCircTee : public VFlatOvalBullheadTee {
  MV_DECLARE_CLASS(VFlatOvalBullheadCircTee)

  VFlatOvalBullheadCircTee() = default;
};
