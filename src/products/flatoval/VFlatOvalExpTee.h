// A flat-oval tee with an expanding branch.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalExpTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalExpTee)

  VFlatOvalExpTee() = default;
};
