// A flat-oval bullhead tee with reducing outlets.
#pragma once

#include "products/flatoval/VFlatOvalBullheadTee.h"

class VFlatOvalReducerBullheadTee : public VFlatOvalBullheadTee {
  MV_DECLARE_CLASS(VFlatOvalReducerBullheadTee)

  VFlatOvalReducerBullheadTee() = default;
};
