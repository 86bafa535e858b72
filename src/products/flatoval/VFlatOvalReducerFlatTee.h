// A flat-side flat-oval tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalFlatTee.h"

class VFlatOvalReducerFlatTee : public VFlatOvalFlatTee {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatTee)

  VFlatOvalReducerFlatTee() = default;
};
