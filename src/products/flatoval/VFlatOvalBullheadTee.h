// A flat-oval bullhead tee.
#pragma once

#include "product/VProduct.h"

class VFlatOvalBullheadTee : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalBullheadTee)

  VFlatOvalBullheadTee() = default;
};
