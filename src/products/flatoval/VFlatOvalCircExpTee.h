// A flat-oval tee with an expanding circular branch.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalCircExpTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalCircExpTee)

  VFlatOvalCircExpTee() = default;
};
