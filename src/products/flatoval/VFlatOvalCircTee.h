// A flat-oval tee with a circular branch.
#pragma once

#include "product/VProduct.h"

class VFlatOvalCircTee : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalCircTee)

  VFlatOvalCircTee() = default;
};
