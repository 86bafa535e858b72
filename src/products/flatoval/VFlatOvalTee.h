// A flat-oval tee with a flat-oval branch.
#pragma once

#include "product/VProduct.h"

class VFlatOvalTee : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalTee)

  VFlatOvalTee() = default;
};
