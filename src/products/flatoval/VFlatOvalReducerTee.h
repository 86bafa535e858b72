// A flat-oval tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalReducerTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalReducerTee)

  VFlatOvalReducerTee() = default;
};
