// A flat-oval tee with a circular branch and a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalCircReducerTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalCircReducerTee)

  VFlatOvalCircReducerTee() = default;
};
