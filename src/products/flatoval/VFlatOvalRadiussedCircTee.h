// A flat-oval tee with a radiused circular branch.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalRadiussedCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalRadiussedCircTee)

  VFlatOvalRadiussedCircTee() = default;
};
