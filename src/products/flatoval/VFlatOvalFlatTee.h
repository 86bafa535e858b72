// A flat-oval tee with a branch on the flat side.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalFlatTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalFlatTee)

  VFlatOvalFlatTee() = default;
};
