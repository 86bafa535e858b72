// A flat-oval tee with a circular boot branch.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalBootCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalBootCircTee)

  VFlatOvalBootCircTee() = default;
};
