// A flat-oval boot tee.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalBootTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalBootTee)

  VFlatOvalBootTee() = default;
};
